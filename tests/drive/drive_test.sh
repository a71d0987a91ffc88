#!/usr/bin/env bash
# drive_test.sh DRIVE: the driver's options, output and exit status.
drive=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" && mkdir data || exit
export QUARN_HOME=$folder/program
printf 'function 加倍(x)\r\nreturn x*2\r\n' | iconv -f UTF-8 -t GBK >data/自定义函数.SDFPRG

# expect STATUS OUTPUT ARGUMENT...
expect() {
  local output
  output=$("$drive" "${@:3}")
  [[ $? == "$1" && $output == "$2" ]] || { echo "drive ${*:3} gave: $output"; exit 1; }
}

expect 0 $'0.6\n编号' --data data --key 编号 eval '加倍(0.1+0.2)' eval jbxx_key
expect 1 2 eval '加倍(1)' eval 1+1
expect 2 '' eval

printf 'x=1\nbad()\n' >bad.prg
# Told to go on past its error, the run reaches its end but has not done it all; else it stops there.
said=$("$drive" --answers n script bad.prg 2>&1) && { echo "a run past an error exited 0"; exit 1; }
[[ $said == *但有1个步骤出错未能完成* ]] || { echo "a run past an error said: $said"; exit 1; }
! "$drive" script bad.prg 2>/dev/null
