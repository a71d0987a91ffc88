#!/usr/bin/env bash
# tour_test.sh QUARN: a new user's first session on a real display, driven with xdotool. It sets up a data folder, gives
# a table a formula, defines a record set, runs a script over it, backs the data folder up and restores a file, and
# starts the program again. Each step is checked on disk or in the run log.
#
# Only ASCII is typed: xdotool drops some of the Chinese characters it types. Chinese reaches the program through the
# script file, which is written here. Controls are clicked at their place in the window that holds them, so the test
# assumes this machine's fonts; the menu bar is clicked at its place on a 1400x900 screen.
quarn=$(realpath "$1")
folder=$(mktemp -d)
data=$folder/data
backups=$folder/backups
export QUARN_HOME=$folder/program TMPDIR=$folder LANG=C.UTF-8
started=()
step="starting the display"

end_all() {
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do kill "${started[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$folder"
}
trap end_all EXIT

fail() {
  exec >&2
  echo "tour failed while $step: $*"
  # TOUR_SCREENSHOT=file.png keeps a picture of the screen as it was.
  [[ -n ${TOUR_SCREENSHOT:-} && -n ${DISPLAY:-} ]] && import -window root "$TOUR_SCREENSHOT"
  [[ -n ${DISPLAY:-} ]] && xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/  open window: /'
  [[ -f $QUARN_HOME/quarnworklog$(date +%Y%m).txt ]] &&
    iconv -f gbk -t utf-8 "$QUARN_HOME/quarnworklog$(date +%Y%m).txt" | tail -5 | sed 's/^/  run log: /'
  exit 1
}

# Waits up to 20 seconds for a command to succeed.
await() {
  for _ in $(seq 200); do
    "$@" && return
    sleep 0.1
  done
  fail "timed out waiting for: $*"
}

run_log() { iconv -f gbk -t utf-8 "$QUARN_HOME"/quarnworklog*.txt 2>/dev/null; }
logged() { run_log | grep -qF -- "$1"; }

# Prints the id of the top-level window whose title matches pattern, once it is shown.
# A search fails outright when a window goes while it looks, so it is repeated.
find_window() {
  local found
  for _ in $(seq 200); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [[ -n $found ]] && echo "$found" && return
    sleep 0.1
  done
  return 1
}
window() { find_window "$1" || fail "no window \"$1\" appeared"; }

# Waits until no window whose title matches pattern is shown.
gone() { await bash -c "! xdotool search --onlyvisible --name '$1' >/dev/null 2>&1"; }

origin() { xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'; }

# Clicks at x, y inside the window whose title matches pattern, once the window manager has placed it.
click_in() {
  local id place previous
  id=$(find_window "$1") || fail "no window \"$1\" appeared"
  for _ in $(seq 20); do
    place=$(origin "$id")
    [[ $place == "$previous" ]] && break
    previous=$place
    sleep 0.1
  done
  read -r x y <<<"$place"
  xdotool mousemove $((x + $2)) $((y + $3))
  sleep 0.2
  xdotool click "${4:-1}"
  sleep 0.3
}

click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click 1
  sleep 0.4
}

# Opens a bar of the main menu: the pad's place, then the bar's.
menu() {
  click_at "$1" 27
  click_at "$2" "$3"
}

type_text() {
  sleep 0.2
  xdotool type --delay 40 "$1"
  sleep 0.2
}

# Gives the keyboard to the window whose title matches pattern.
focus() {
  local id
  id=$(find_window "$1") || fail "no window \"$1\" appeared"
  xdotool windowactivate --sync "$id" 2>/dev/null
  sleep 0.3
}

# Answers the message box that the program shows next, pressing again until the box has gone.
answer() {
  local id
  id=$(find_window '^Quarn$') || fail "no message box appeared for $1"
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$id" 2>/dev/null
    sleep 0.3
    xdotool key "$1"
    for _ in $(seq 30); do
      xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || return 0
      sleep 0.1
    done
  done
  fail "the message box did not take $1"
}

# Writes a dBASE III table of character and numeric fields.
make_table() {
  env PATH="$(getconf PATH)" python3 - "$@" <<'EOF'
import struct, sys
fields = [("NAME", "C", 8, 0), ("CODE", "C", 6, 0), ("PAY", "N", 10, 2)]
rows = [("ZHANG", "000001", "5200.00"), ("LI", "000002", "4800.50"), ("WANG", "000003", "6100.00")]
header = struct.pack("<BBBBIHH20x", 3, 126, 12, 28, len(rows), 33 + 32 * len(fields), 1 + sum(f[2] for f in fields))
header += b"".join(struct.pack("<11sc4xBB14x", n.encode(), t.encode(), w, d) for n, t, w, d in fields) + b"\r"
body = b"".join(b" " + b"".join(v.encode().rjust(f[2]) if f[1] == "N" else v.encode().ljust(f[2])
                                for f, v in zip(fields, row)) for row in rows)
open(sys.argv[1], "wb").write(header + body + b"\x1a")
EOF
}

# The values of a column, one per line.
column() {
  env PATH="$(getconf PATH)" python3 -c "import dbfread, sys
for record in dbfread.DBF(sys.argv[1]): print(record[sys.argv[2]])" "$1" "$2"
}

start_quarn() {
  "$quarn" >>"$folder/quarn.log" 2>&1 &
  quarn_process=$!
  started+=("$quarn_process")
  window 'QUARN:' >/dev/null
  sleep 1
}

expect_end() {
  for _ in $(seq 200); do
    kill -0 "$quarn_process" 2>/dev/null || return
    sleep 0.1
  done
  fail "the program did not end"
}

mkdir -p "$data" "$backups" "$QUARN_HOME"
make_table "$data/pay.dbf" || fail "the fixture table could not be written"
printf '%s\r\n' '*高薪名单' '记录集=[<<记录集.HIGH>>]' '输出字段表达式=[]' '排序字段表达式=[NAME]' '汇总分组字段表达式=[]' \
  "输出表名称=[$data/high.dbf]" '记录集（排序汇总）形成数据表' | iconv -f utf-8 -t gbk >"$data/high.prg"

exec 3>"$folder/display"
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
started+=($!)
exec 3>&-
await test -s "$folder/display"
export DISPLAY=:$(cat "$folder/display")
openbox >"$folder/openbox.log" 2>&1 &
started+=($!)
# A window mapped before the window manager has taken the screen stays unmapped.
await bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

step="setting up the data folder"
start_quarn
menu 171 196 139
answer alt+y
focus '选择数据表文件'
type_text "$data/pay.dbf"
xdotool key Return
window '系统参数设置' >/dev/null
sleep 0.5
click_in '系统参数设置' 294 94
type_text NAME
click_in '系统参数设置' 536 94
xdotool key ctrl+a
type_text 8
click_in '系统参数设置' 294 124
type_text CODE
click_in '系统参数设置' 539 124
xdotool key ctrl+a
type_text 6
click_in '系统参数设置' 451 448
answer Return
expect_end
await test -f "$data/config.mem"
grep -aq "$data/" "$QUARN_HOME/pointer.mem" || fail "pointer.mem does not name the data folder"
grep -aq 'NAME' "$data/config.mem" && grep -aq 'CODE' "$data/config.mem" || fail "config.mem lacks the element fields"

step="giving a table a formula"
start_quarn
xdotool key ctrl+o
focus '打开文件'
type_text "$data/pay.dbf"
xdotool key Return
await logged "打开数据表文件:$data/pay.dbf"
sleep 0.5
xdotool key Menu
sleep 0.7
for _ in $(seq 13); do xdotool key Down; done
xdotool key Return
click_in '数据表公式欲操作记录数' 889 25
window '录入公式组' >/dev/null
click_in '录入公式组' 501 101
type_text 'PAY=PAY+100'
# The builder sits below the editor's column headers, so its height, and the place of its OK button, vary.
xdotool key ctrl+Return
gone '录入公式组'
window '数据表公式欲操作记录数' >/dev/null
click_in '数据表公式欲操作记录数' 802 457
answer Return
click_in '数据表公式欲操作记录数' 889 457
sleep 0.5
xdotool key ctrl+s
await logged "***保存文件：$data/pay.dbf"
[[ $(column "$data/pay.dbf" PAY | paste -sd' ') == "5300.0 4900.5 6200.0" ]] || fail "the formula did not run"
grep -aq 'PAY=PAY+100' "$data/pay.dbf.quarnacc" || fail "the formula was not saved beside the table"
xdotool key ctrl+q
sleep 0.5

step="defining a record set"
menu 171 250 161
answer Return  # no definitions file is named yet
click_in '记录集/条件/扩展字段之定义编缉' 48 110
focus '请输入新的记录集名称'
type_text high
xdotool key Return
window '记录集表达式' >/dev/null
click_in '记录集表达式' 501 101
type_text '<<pay.dbf>>(PAY>5000)'
click_in '记录集表达式' 1148 584
gone '记录集表达式'
click_in '记录集/条件/扩展字段之定义编缉' 738 599
focus '保存为'
type_text "$data/defs"
xdotool key Return
answer Return  # saved
answer alt+y   # to be the definitions file of the data folder
await test -f "$data/defs.fztjjlj"
# The settings are written once the last question is answered, which a loaded machine may take a while to see.
for _ in $(seq 100); do grep -aqs 'defs.fztjjlj' "$data/config.mem" && break; sleep 0.1; done
grep -aqs 'defs.fztjjlj' "$data/config.mem" || fail "the definitions file was not made the data folder's"

step="running a script"
xdotool key ctrl+o
focus '打开文件'
type_text "$data/high.prg"
xdotool key Return
await logged "$data/high.prg"
sleep 0.5
xdotool key ctrl+End Menu
sleep 0.7
xdotool key Up Up Up Up Return
answer alt+y  # the tables it will change
answer Return # the report
await logged "程序$data/high.prg于时间"
logged "结束运行" || fail "the run log does not tell that the script ended"
[[ $(column "$data/high.dbf" NAME | paste -sd' ') == "WANG ZHANG" ]] || fail "the script's table is wrong"
xdotool key ctrl+q
sleep 0.5

step="backing up the data folder"
cp "$data/high.dbf" "$folder/high.dbf"
menu 224 262 143
click_in '备份压缩' 77 44
focus '请输入一个本备份项目的名字'
type_text data
xdotool key Return
sleep 0.5
click_in '备份压缩' 540 201
type_text "$data/"
click_in '备份压缩' 110 430
focus '打包后形成的文件名'
type_text "$backups/data"
xdotool key Return
sleep 0.5
click_in '备份压缩' 300 517
answer Return  # there is no earlier archive to compare with
answer Return  # done
archive="$backups/data(after-).hmxbkf"
await test -f "$archive"
click_in '备份压缩' 638 517

step="restoring a file"
rm "$data/high.dbf"
menu 224 262 165
focus '请选择多个或一个hmx备份文件'
type_text "$archive"
xdotool key Return
window '请选择需要被恢复的文件' >/dev/null
sleep 0.5
click_in '请选择需要被恢复的文件' 493 508
type_text high.dbf
click_in '请选择需要被恢复的文件' 732 508
xdotool key space
click_in '请选择需要被恢复的文件' 220 537
answer alt+y   # to its own folder
answer Return  # done
await test -f "$data/high.dbf"
cmp -s "$data/high.dbf" "$folder/high.dbf" || fail "the restored table differs from the one backed up"
click_in '按ESC键后中断退出' 768 537  # the caption that a restore leaves

step="exiting"
menu 70 45 318
expect_end
ls "$QUARN_HOME" | grep -q '^~' && fail "temporary files were left in the program folder"
grep -aq 'pay.dbf' "$data/config.mem" || fail "the table history was not kept"

step="starting again"
start_quarn
await logged "$(date +%Y.%m.%d)"
[[ $(run_log | grep -c '您好，现在时间是') -ge 3 ]] || fail "the restart was not greeted in the run log"
kill "$quarn_process"
echo "the tour passed"
