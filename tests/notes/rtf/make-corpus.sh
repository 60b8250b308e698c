#!/usr/bin/env bash
# Writes the RTF corpus of the notes' reader tests from the texts in src/: for each
# source, the RTF that a writer makes of it and that writer's own plain text of the
# same document beside it (<name>.<writer>.rtf and <name>.<writer>.txt).
#   libreoffice: Markdown through an OpenDocument file (pandoc), then LibreOffice's
#                RTF and text exports; HTML straight through LibreOffice.
#   pandoc:      pandoc's RTF writer and its plain text writer (footnotes as their number,
#                pictures without their caption, which its RTF writer does not write).
#   python:      the plain texts in double-byte code pages, encoded by Python's codecs,
#                as \'xx bytes under \ansicpg or under a font's \fcharset.
# Needs pandoc, libreoffice-writer-nogui and python3; none of them is needed to run the tests.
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
for html in *.html; do
  name=${html%.html}
  lo --infilter="HTML (StarWriter)" --convert-to rtf --outdir "$tmp" "$html"
  lo --infilter="HTML (StarWriter)" --convert-to "txt:Text (encoded):UTF8" --outdir "$tmp" "$html"
  cp "$tmp/$name.rtf" "$out/$name.libreoffice.rtf"
  sed '1s/^\xEF\xBB\xBF//' "$tmp/$name.txt" > "$out/$name.libreoffice.txt"
done
python3 - "$out" <<'PY'
import pathlib, sys
out = pathlib.Path(sys.argv[1])
# code page, font charset, font name
pages = {"cp932-ja": (932, 128, "MS Mincho"), "cp936-zh": (936, 134, "SimSun"),
         "cp949-ko": (949, 129, "Batang"), "cp950-zhtw": (950, 136, "MingLiU")}

def escape(data):
    s = ""
    for b in data:
        if b >= 0x80 or b in b"\\{}":
            s += "\\'%02x" % b
        else:
            s += chr(b)
    return s

for name, (cp, charset, font) in pages.items():
    lines = (out / "src" / (name + ".txt")).read_text(encoding="utf-8").splitlines()
    body = "".join(escape(line.encode("cp%d" % cp)) + "\\par\n" for line in lines)
    # Under the document's code page, and under the font's character set in a 1252 document.
    (out / (name + ".ansicpg.rtf")).write_text(
        "{\\rtf1\\ansi\\ansicpg%d\\deff0{\\fonttbl{\\f0\\fnil %s;}}\n\\pard\\plain\\f0 %s}\n" % (cp, font, body))
    (out / (name + ".fcharset.rtf")).write_text(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset%d %s;}}\n"
        "\\pard\\plain\\f0 Texto:\\par\n\\pard\\plain\\f1 %s}\n" % (charset, font, body))
    text = "\n".join(lines) + "\n"
    (out / (name + ".ansicpg.txt")).write_text(text, encoding="utf-8")
    (out / (name + ".fcharset.txt")).write_text("Texto:\n" + text, encoding="utf-8")
PY
