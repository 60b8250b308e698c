#!/usr/bin/env bash
# Writes the RTF corpus of the notes' reader tests from the texts in src/: for each
# source, the RTF that a writer makes of it and that writer's own plain text of the
# same document beside it (<name>.<writer>.rtf and <name>.<writer>.txt).
#   libreoffice: Markdown through an OpenDocument file (pandoc), then LibreOffice's
#                RTF and text exports; HTML straight through LibreOffice.
#   hand:        RTF written by hand in other writers' forms, and LibreOffice's text of it.
#   pandoc:      pandoc's RTF writer and its plain text writer (footnotes as their number,
#                pictures without their caption, which its RTF writer does not write).
#   python:      the plain texts in other code pages (the double-byte Windows ones, Johab,
#                Macintosh Japanese and the Macintosh single-byte ones), encoded by
#                Python's codecs, as \'xx bytes under \ansicpg or under a font's
#                \fcharset; Macintosh files with bare CR line ends, as old Macintosh
#                writers wrote them, and one more with the text as \uN whose fallback
#                bytes the line breaks interrupt.
# Needs pandoc, libreoffice-writer-nogui and python3; none of them is needed to run the tests.
#   make-corpus.sh python    writes the Python files only (needs python3 alone)
set -euo pipefail
cd "$(dirname "$0")"
out=$PWD
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat > "$tmp/notes.lua" <<'LUA'
local n = 0
function Note(_) n = n + 1; return pandoc.Str(tostring(n)) end
function Image(_) return {} end
LUA
lo() { soffice -env:UserInstallation=file://"$tmp/profile" --headless "$@" >/dev/null 2>&1; }
cd src
if [ "${1:-}" != python ]; then
for md in *.md; do
  name=${md%.md}
  pandoc -s "$md" -o "$out/$name.pandoc.rtf"
  pandoc "$md" -t plain --wrap=none --lua-filter "$tmp/notes.lua" -o "$out/$name.pandoc.txt"
  pandoc "$md" -o "$tmp/$name.odt"
  lo --convert-to rtf --outdir "$tmp" "$tmp/$name.odt"
  lo --convert-to "txt:Text (encoded):UTF8" --outdir "$tmp" "$tmp/$name.odt"
  cp "$tmp/$name.rtf" "$out/$name.libreoffice.rtf"
  sed '1s/^\xEF\xBB\xBF//' "$tmp/$name.txt" > "$out/$name.libreoffice.txt"
done
# Hand-written files in the forms other writers use (merged cells, destinations that
# lost their mark), with LibreOffice's reading of them as their text.
for rtf in *.rtf; do
  name=${rtf%.rtf}
  cp "$rtf" "$out/$name.hand.rtf"
  lo --convert-to "txt:Text (encoded):UTF8" --outdir "$tmp" "$out/$name.hand.rtf"
  sed '1s/^\xEF\xBB\xBF//' "$tmp/$name.hand.txt" > "$out/$name.hand.txt"
done
for html in *.html; do
  name=${html%.html}
  lo --infilter="HTML (StarWriter)" --convert-to rtf --outdir "$tmp" "$html"
  lo --infilter="HTML (StarWriter)" --convert-to "txt:Text (encoded):UTF8" --outdir "$tmp" "$html"
  cp "$tmp/$name.rtf" "$out/$name.libreoffice.rtf"
  sed '1s/^\xEF\xBB\xBF//' "$tmp/$name.txt" > "$out/$name.libreoffice.txt"
done
fi
python3 - "$out" <<'PY'
import pathlib, sys
out = pathlib.Path(sys.argv[1])
# file name: code page, font charset, font name, Python's codec, source text; Macintosh
# files are \mac documents.
pages = {
    "cp932-ja": (932, 128, "MS Mincho", "cp932", "cp932-ja"),
    "cp936-zh": (936, 134, "SimSun", "cp936", "cp936-zh"),
    "cp949-ko": (949, 129, "Batang", "cp949", "cp949-ko"),
    "cp950-zhtw": (950, 136, "MingLiU", "cp950", "cp950-zhtw"),
    "cp1361-ko": (1361, 130, "Gulim", "johab", "cp949-ko"),
    "cp10001-ja": (10001, 78, "Osaka", "shift_jis", "cp932-ja"),
    "cp10002-zhtw": (10002, 81, "LiSung", "big5", "cp950-zhtw"),
    "cp10003-ko": (10003, 79, "Gothic", "euc_kr", "cp949-ko"),
    "cp10008-zh": (10008, 80, "STSong", "gb2312", "cp936-zh"),
    "cp10006-el": (10006, 85, "Geneva", "mac_greek", "cp10006-el"),
    "cp10007-ru": (10007, 89, "Geneva", "mac_cyrillic", "cp10007-ru"),
    "cp10029-cs": (10029, 88, "Geneva", "mac_latin2", "cp10029-cs"),
    "cp10081-tr": (10081, 86, "Geneva", "mac_turkish", "cp10081-tr"),
}

def escape(data):
    s = ""
    for b in data:
        if b >= 0x80 or b in b"\\{}":
            s += "\\'%02x" % b
        else:
            s += chr(b)
    return s

def write(name, text):
    with open(out / name, "w", encoding="ascii", newline="") as f:
        f.write(text)

for name, (cp, charset, font, codec, source) in pages.items():
    lines = (out / "src" / (source + ".txt")).read_text(encoding="utf-8").splitlines()
    mac = cp >= 10000
    eol = "\r" if mac else "\n"
    body = "".join(escape(line.encode(codec)) + "\\par" + eol for line in lines)
    # Under the document's code page, and under the font's character set in a 1252 (or
    # Macintosh Roman) document.
    document = "\\mac\\ansicpg%d" if mac else "\\ansi\\ansicpg%d"
    write(name + ".ansicpg.rtf", ("{\\rtf1" + document + "\\deff0{\\fonttbl{\\f0\\fnil %s;}}" + eol +
                                  "\\pard\\plain\\f0 %s}" + eol) % (cp, font, body))
    write(name + ".fcharset.rtf", ("{\\rtf1" + document + "\\deff0{\\fonttbl{\\f0\\fswiss Arial;}"
                                   "{\\f1\\fnil\\fcharset%d %s;}}" + eol + "\\pard\\plain\\f0 Texto:\\par" + eol +
                                   "\\pard\\plain\\f1 %s}" + eol) % (10000 if mac else 1252, charset, font, body))
    text = "\n".join(lines) + "\n"
    (out / (name + ".ansicpg.txt")).write_text(text, encoding="utf-8")
    (out / (name + ".fcharset.txt")).write_text("Texto:\n" + text, encoding="utf-8")
    if cp == 10001:
        # Every character as \uN with its fallback bytes (\uc says how many); the writer
        # breaks its lines after 60 columns, between a \uN and its fallback too.
        body, column, uc = "", 0, 1
        for line in lines:
            for ch in line:
                if ord(ch) < 0x80:
                    piece = escape(ch.encode("ascii"))
                else:
                    fallback = ch.encode(codec)
                    piece = "" if len(fallback) == uc else "\\uc%d " % len(fallback)
                    uc = len(fallback)
                    piece += "\\u%d" % ord(ch) + ("\r" if column > 60 else " ") + escape(fallback)
                    column = 0 if column > 60 else column
                body += piece
                column += len(piece)
            body += "\\par\r"
            column = 0
        write(name + ".unicode.rtf", "{\\rtf1\\mac\\ansicpg10001\\uc1\\deff0{\\fonttbl{\\f0\\fnil %s;}}\r"
                                     "\\pard\\plain\\f0 %s}\r" % (font, body))
        (out / (name + ".unicode.txt")).write_text(text, encoding="utf-8")
PY
