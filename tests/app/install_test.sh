#!/usr/bin/env bash
# install_test.sh BUILD: what cmake --install puts in place makes a program that a desktop can list, show and start.
build=$1
folder=$(mktemp -d)
trap 'kill -9 $running 2>/dev/null; rm -rf "$folder"' EXIT
prefix=$folder/usr
cmake --install "$build" --prefix "$prefix" >/dev/null || exit

entry=$prefix/share/applications/quarn.desktop
desktop-file-validate "$entry" || { echo "the desktop entry is not valid"; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$entry")
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
svg=$prefix/share/icons/hicolor/scalable/apps/$icon.svg
[[ -f $svg ]] || { echo "no icon $icon under the icon theme's folder"; exit 1; }
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$svg" || exit
[[ -x $prefix/bin/$program ]] || { echo "the entry starts $program, which is not installed"; exit 1; }

# Started as the entry would start it, away from the build, the program opens the file it is given.
cd "$folder" && touch first.txt || exit
export QUARN_HOME=$folder/program QT_QPA_PLATFORM=offscreen TMPDIR=$folder PATH=$prefix/bin:$PATH
"$program" first.txt &
running=$!
for _ in $(seq 300); do
  grep -aqsF "$(pwd -P)/first.txt" "$QUARN_HOME"/quarnworklog*.txt && exit 0
  kill -0 $running 2>/dev/null || { echo "the installed program ended at once"; exit 1; }
  sleep 0.1
done
echo "the installed program did not open its file"
exit 1
