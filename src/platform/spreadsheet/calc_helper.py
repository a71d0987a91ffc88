"""Serves Quarn's requests to LibreOffice Calc: calc_helper.py SOFFICE SCRATCH_FOLDER SECONDS_TO_END.

Requests come on standard input and replies go to standard output. Each is its size in eight bytes, then texts in UTF-8,
each followed by NUL. A reply begins with "ok", "failed" or "unavailable". This process leads a process group of its
own, which holds every process it starts and is killed as a whole.

When the input ends, an idle Calc is asked to end and given SECONDS_TO_END for it; one that is busy with a request, or
does not end, is killed. Calc keeps its temporary files in the scratch folder but its pipes always in /tmp, and only an
orderly end removes them; after a kill this process removes them.
"""
import codecs
import contextlib
import csv
import os
import select
import shutil
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

SOFFICE, SCRATCH, SECONDS_TO_END = sys.argv[1], Path(sys.argv[2]), float(sys.argv[3])
# With a Chinese locale, dates in the default format are displayed year first.
PROFILE = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry"><item oor:path="/org.openoffice.Setup/L10N">
<prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>zh-CN</value></prop></item></oor:items>"""
XLS_FILTER, XLS_ROWS, XLS_COLUMNS = "MS Excel 97", 65536, 256
CSV_AS_DISPLAYED = "44,34,76,1,,0,true,true,true,false,false"
POINT = 2540 / 72  # lengths are in hundredths of a millimetre
CELL_CONTENTS = 1 | 2 | 4 | 16  # numbers, dates, texts and formulas
NEVER = 0  # for macros and link updates alike


class Unavailable(Exception):
    """Calc cannot be started or has died."""


def properties(**values):
    from com.sun.star.beans import PropertyValue
    return tuple(PropertyValue(Name=name, Value=value) for name, value in values.items())


def connect(pipe, give_up):
    """The desktop of the Calc that listens on pipe. The caller's time limit ends a wait that leads nowhere."""
    try:
        import uno
        from com.sun.star.connection import NoConnectException
    except ImportError as error:
        raise Unavailable(error) from error
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    while not give_up():
        try:
            remote = resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
            return remote.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", remote)
        except NoConnectException:
            time.sleep(0.05)
    raise Unavailable("soffice has ended")


def start_soffice(*arguments):
    try:
        return subprocess.Popen([SOFFICE, "--headless", "--norestore", "--nologo", "--nodefault", *arguments],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                env={**os.environ, "TMPDIR": str(SCRATCH)})
    except OSError as error:
        raise Unavailable(error) from error


class PrivateCalc:
    """Our own Calc, on a profile of its own, started on first use."""

    def __init__(self):
        self.process = self.desktop = None

    def start(self):
        profile, pipe = SCRATCH / "profile", f"quarn{os.getpid()}"
        (profile / "user").mkdir(parents=True, exist_ok=True)
        (profile / "user" / "registrymodifications.xcu").write_text(PROFILE)
        self.process = start_soffice(f"-env:UserInstallation={profile.as_uri()}", f"--accept=pipe,name={pipe};urp;")
        self.desktop = connect(pipe, give_up=self.has_ended)

    def has_ended(self):
        return self.process is not None and self.process.poll() is not None

    def end(self):
        """Asks Calc to end and waits for that a bounded time, since a busy or hung Calc may never answer."""
        if not self.desktop or self.has_ended():
            return
        threading.Thread(target=self.terminate, daemon=True).start()
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.process.wait(timeout=SECONDS_TO_END)

    def terminate(self):
        with contextlib.suppress(Exception):  # it may hang up before it answers
            self.desktop.terminate()

    @contextlib.contextmanager
    def open(self, path):
        """Works on a copy, so that no lock file appears beside the user's workbook and nothing can harm it."""
        if not self.desktop:
            self.start()
        copy = Path(shutil.copyfile(path, SCRATCH / ("workbook" + Path(path).suffix)))
        book = self.desktop.loadComponentFromURL(copy.as_uri(), "_blank", 0, properties(
            Hidden=True, MacroExecutionMode=NEVER, UpdateDocMode=NEVER))
        if not book:
            raise ValueError("文件格式无法识别")
        try:
            if not book.supportsService("com.sun.star.sheet.SpreadsheetDocument") or is_misread(book, copy):
                raise ValueError("该文件不是电子表格")
            yield book
        finally:
            book.close(True)
            copy.unlink()


@contextlib.contextmanager
def users_workbook(path):
    """The workbook as the user's own Calc has it open, or None. One process can connect to that only once."""
    lock = Path(path).with_name(f".~lock.{Path(path).name}#")
    # A running Calc takes these arguments over and the new process ends. If it lives on, there was no running Calc.
    pipe = f"quarn{os.getpid()}"
    process = start_soffice(f"--accept=pipe,name={pipe};urp;")
    desktop = connect(pipe, give_up=lambda: process.poll() not in (None, 0))
    try:
        import uno
        documents = (document for document in desktop.Components if getattr(document, "URL", "").startswith("file:"))
        book = next((document for document in documents
                     if os.path.realpath(uno.fileUrlToSystemPath(document.URL)) == os.path.realpath(path)), None)
        # A lock that this machine left behind means nothing; another machine's does.
        if not book and os.uname().nodename.encode() not in lock.read_bytes():
            raise ValueError("该电子表格正在别处打开")
        yield book
    finally:
        try:
            process.wait(timeout=None if desktop.Components.hasElements() else 2)
            start_soffice(f"--unaccept=pipe,name={pipe};urp;").wait()
        except subprocess.TimeoutExpired:
            with contextlib.suppress(Exception):  # it may hang up before it answers
                desktop.terminate()
            process.wait()


def loading_filter(book):
    return next(argument.Value for argument in book.Args if argument.Name == "FilterName")


def is_misread(book, path):
    """Calc takes what it cannot recognise, a damaged workbook too, for delimited text."""
    with open(path, "rb") as file:
        start = file.read(512)
    return loading_filter(book).startswith("Text") and b"\0" in start and not start.startswith(codecs.BOM_UTF16_LE)


def filter_of(book):
    """The filter in which book is saved again. Calc no longer writes the formats before 97."""
    name = loading_filter(book)
    if name.startswith("MS Excel"):
        return XLS_FILTER
    if not name.startswith(("Calc MS Excel 2007", "Calc Office Open XML", "calc8")):
        raise ValueError("该文件不是电子表格")
    return name


def find_or_add_sheet(book, name):
    names = [known for known in book.Sheets.ElementNames if known.lower() == name.lower()]
    if not names:
        book.Sheets.insertNewByName(name, book.Sheets.Count)
    return book.Sheets.getByName(names[0] if names else name)


def format_key(book, code):
    from com.sun.star.lang import Locale
    english = Locale("en", "US", "")
    key = book.NumberFormats.queryKey(code, english, True)
    return key if key >= 0 else book.NumberFormats.addNew(code, english)


def fill(book, name, top, rows_to_clear, wrap, header_count, width, *items):
    """items: the headers, each column's format, then the cells row by row, each "" or "t" + text or "n" + number."""
    top, rows_to_clear, header_count, width = map(int, (top, rows_to_clear, header_count, width))
    headers, formats, cells = items[:header_count], items[header_count:][:width], items[header_count + width:]
    values = [float(cell[1:]) if cell.startswith("n") else cell[1:] for cell in cells]
    records = tuple(tuple(values[at:at + width]) for at in range(0, len(values), width))
    if filter_of(book) == XLS_FILTER and (top + 1 + len(records) > XLS_ROWS or header_count > XLS_COLUMNS):
        raise ValueError("行数或列数超出该文件格式的上限")

    sheet = find_or_add_sheet(book, name)
    if rows_to_clear:
        bottom = min(top + rows_to_clear, sheet.Rows.Count) - 1
        sheet.getCellRangeByPosition(0, top, width - 1, bottom).clearContents(CELL_CONTENTS)
    header = sheet.getCellRangeByPosition(0, top, header_count - 1, top)
    header.setDataArray((headers,))
    if wrap == "1":
        header.IsTextWrapped = True
    if records:
        for column, code in enumerate(formats):
            cells = sheet.getCellRangeByPosition(column, top + 1, column, top + len(records))
            cells.NumberFormat = format_key(book, code)
        sheet.getCellRangeByPosition(0, top + 1, width - 1, top + len(records)).setDataArray(records)


def digit_width(book):
    """The unit of column widths in a workbook's file: one digit of its default font."""
    import uno
    from com.sun.star.awt import FontDescriptor
    style, height = book.StyleFamilies["CellStyles"]["Default"], 1000
    font = book.ReferenceDevice.getFont(FontDescriptor(Name=style.CharFontName, Height=height))
    return font.getCharWidth(uno.Char("0")) / height * style.CharHeight * POINT


def displayed_rows(book, index):
    """One export is far quicker than asking for every cell."""
    target = SCRATCH / "export"
    target.mkdir()
    try:
        book.storeToURL((target / "sheet.csv").as_uri(), properties(
            FilterName="Text - txt - csv (StarCalc)", FilterOptions=f"{CSV_AS_DISPLAYED},{index + 1}"))
        with open(max(target.iterdir(), key=lambda file: file.stat().st_size), encoding="utf-8", newline="") as text:
            return list(csv.reader(line.replace("\0", " ") for line in text))
    finally:
        shutil.rmtree(target)


class Requests:
    """One method for each request; each gives the texts of its reply."""

    def __init__(self):
        self.calc = PrivateCalc()
        self.busy = False  # from a request's arrival until its reply has gone

    def sheet_names(self, path):
        with self.calc.open(path) as book:
            return book.Sheets.ElementNames

    def read_sheet(self, path, name):
        """The number of columns, each one's width, then the cells row by row."""
        with self.calc.open(path) as book:
            sheet = book.Sheets.getByName(name)
            rows = displayed_rows(book, sheet.RangeAddress.Sheet)
            count = max(map(len, rows), default=0)
            columns, digit = map(sheet.Columns.getByIndex, range(count)), digit_width(book)
            widths = [max(1, round(column.Width / digit)) if column.IsVisible else 0 for column in columns]
        return [*map(str, [count, *widths]), *(cell for row in rows for cell in row + [""] * (count - len(row)))]

    def fill_copy(self, path, *block):
        """Gives the name of the filled copy."""
        filled = SCRATCH / "filled"
        with self.calc.open(path) as book:
            fill(book, *block)
            book.storeToURL(filled.as_uri(), properties(FilterName=filter_of(book)))
        return [str(filled)]

    # These two give nothing when the user's Calc does not have the workbook open.

    def open_sheet_names(self, path):
        with users_workbook(path) as book:
            return book.Sheets.ElementNames if book else []

    def fill_open(self, path, *block):
        with users_workbook(path) as book:
            if book:
                fill(book, *block)
            return ["filled"] if book else []

    def answer(self, name, *arguments):
        try:
            return ["ok", *getattr(self, name)(*arguments)]
        except Exception as error:
            lost = isinstance(error, Unavailable) or "Disposed" in type(error).__name__ or self.calc.has_ended()
            return ["unavailable" if lost else "failed", str(error)]


def others_in_session():
    """The processes started from here, and theirs, that still run."""
    found = []
    for name in os.listdir("/proc"):
        with contextlib.suppress(OSError, ValueError):
            with open(f"/proc/{name}/stat") as stat:
                state, _, _, session = stat.read().rpartition(")")[2].split()[:4]
            if int(name) != os.getpid() and int(session) == os.getpid() and state not in "ZX":
                found.append(int(name))
    return found


def pipes_served_by(processes):
    """The files of the local sockets these processes serve, which Calc names OSL_PIPE_…."""
    files = {}
    with contextlib.suppress(OSError), open("/proc/net/unix") as sockets:
        for fields in (line.split(maxsplit=7) for line in sockets):
            if len(fields) == 8 and fields[6].isdigit():
                files[f"socket:[{fields[6]}]"] = fields[7].rstrip("\n")
    pipes = set()
    for process in processes:
        with contextlib.suppress(OSError):
            for descriptor in os.scandir(f"/proc/{process}/fd"):
                with contextlib.suppress(OSError):
                    file = files.get(os.readlink(descriptor.path), "")
                    if file.startswith("/") and Path(file).name.startswith("OSL_PIPE_"):
                        pipes.add(file)
    return pipes


def kill_the_rest():
    """Kills what still runs of Calc and removes the pipes it leaves. A killed process starts nothing more."""
    pipes = set()
    for _ in range(200):  # a process stuck in the kernel dies late; Quarn kills the group in the end
        if not (processes := others_in_session()):
            break
        pipes |= pipes_served_by(processes)
        for process in processes:
            with contextlib.suppress(OSError):
                os.kill(process, signal.SIGKILL)
        time.sleep(0.01)
    for pipe in pipes:
        with contextlib.suppress(OSError):
            os.unlink(pipe)


def end_with_quarn(requests):
    """Even when Quarn is killed in the middle of a request, nothing of ours stays behind."""
    watch = select.poll()
    watch.register(sys.stdin, select.POLLHUP)
    watch.poll()
    if not requests.busy:
        requests.calc.end()
    kill_the_rest()
    shutil.rmtree(SCRATCH, ignore_errors=True)
    os.killpg(os.getpid(), signal.SIGKILL)


def main():
    csv.field_size_limit(sys.maxsize)
    requests, incoming, outgoing = Requests(), sys.stdin.buffer, sys.stdout.buffer
    threading.Thread(target=end_with_quarn, args=(requests,)).start()
    while size := incoming.read(8):
        requests.busy = True
        request = incoming.read(int.from_bytes(size, "little")).decode(errors="surrogateescape").split("\0")[:-1]
        reply = "".join(text + "\0" for text in requests.answer(*request)).encode(errors="surrogateescape")
        outgoing.write(len(reply).to_bytes(8, "little") + reply)
        outgoing.flush()
        requests.busy = False


main()
