#!/usr/bin/env bash
# program_test.sh QUARN: real processes hand a file over, and start again after a crash.
quarn=$1
folder=$(mktemp -d)
trap 'kill -9 $running; rm -rf "$folder"' EXIT
cd "$folder" && touch first.txt second.txt third.txt || exit
export QUARN_HOME=$folder/program QT_QPA_PLATFORM=offscreen TMPDIR=$folder

# The run log names each file that is opened.
expect_opened() {
  for _ in $(seq 300); do
    grep -aqsF "$(pwd -P)/$1" "$QUARN_HOME"/quarnworklog*.txt && return
    sleep 0.1
  done
  echo "$1 was not opened"
  exit 1
}

"$quarn" first.txt &
running=$!
expect_opened first.txt

timeout 30 "$quarn" second.txt || { echo "the second start did not end"; exit 1; }
expect_opened second.txt

kill -9 $running
wait $running
"$quarn" third.txt &
running=$!
expect_opened third.txt
