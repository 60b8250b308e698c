#!/usr/bin/python3
"""Writes the BMP corpus of the picture reader's tests: pictures from other programs'
BMP writers, each with the same program's own decoding of it as a PNG beside it, and
hand-made bad files under bad/.

Needs ImageMagick 6 (convert-im6.q16), Debian's python3-pil and netpbm; none of them is
needed to run the tests. Run from anywhere: it writes next to itself.
"""
import io
import os
import struct
import subprocess
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
GOOD = os.path.join(HERE, "good")
BAD = os.path.join(HERE, "bad")
IM = "/usr/bin/convert-im6.q16"


def run(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, **kw).stdout


def source(tmp):
    """A 13 x 7 picture (odd rows: padding everywhere) with every pixel different, and the
    same with a varying alpha channel."""
    src = os.path.join(tmp, "src.png")
    run(IM, "-size", "13x7", "xc:", "-channel", "R", "-fx", "i/12", "-channel", "G", "-fx", "j/6",
        "-channel", "B", "-fx", "((i*7+j*3)%11)/10", "+channel", "-depth", "8", src)
    srca = os.path.join(tmp, "srca.png")
    run(IM, src, "-alpha", "set", "-channel", "A", "-fx", "0.5+i/30", "+channel", srca)
    return src, srca


def imagemagick(name, src, fmt, *opts):
    out = os.path.join(GOOD, name + ".bmp")
    run(IM, src, *opts, fmt + ":" + out)
    run(IM, out, "-depth", "8", os.path.join(GOOD, name + ".png"))  # its own decoder
    return out


def pillow(name, image):
    out = os.path.join(GOOD, name + ".bmp")
    image.save(out, "BMP")
    Image.open(out).convert("RGBA").save(os.path.join(GOOD, name + ".png"))


def netpbm(name, src, *opts):
    out = os.path.join(GOOD, name + ".bmp")
    ppm = run("pngtopnm", src)
    with open(out, "wb") as f:
        f.write(run("ppmtobmp", *opts, input=ppm))
    png = run("pnmtopng", input=run("bmptopnm", out))
    with open(os.path.join(GOOD, name + ".png"), "wb") as f:
        f.write(png)


def fields(d):
    offset, = struct.unpack_from("<I", d, 10)
    size, = struct.unpack_from("<I", d, 14)
    return offset, size


def derive(name, origin, change):
    """A hand-made variant of a written picture showing the same pixels."""
    with open(os.path.join(GOOD, origin + ".bmp"), "rb") as f:
        d = bytearray(f.read())
    with open(os.path.join(GOOD, name + ".bmp"), "wb") as f:
        f.write(change(d))
    with open(os.path.join(GOOD, origin + ".png"), "rb") as f, \
            open(os.path.join(GOOD, name + ".png"), "wb") as g:
        g.write(f.read())


def resize_header(d, new_size):
    """The V5 header of `d` cut to (or the 40-byte header of `d` grown to) new_size bytes,
    the offset moved to match. Masks of a V5 header stay where versions 2 and 3 keep them."""
    offset, size = fields(d)
    rest = d[14 + size:]
    header = d[14:14 + size]
    header = header[:new_size] + bytes(max(0, new_size - len(header)))
    out = d[:14] + header + rest
    struct.pack_into("<I", out, 14, new_size)
    struct.pack_into("<I", out, 10, offset + new_size - size)
    struct.pack_into("<I", out, 2, len(out))
    return out


def masks_after_header(d):
    """The V5 header of a bit-field picture made a 40-byte header followed by its three
    masks, as the 40-byte form keeps them."""
    offset, size = fields(d)
    masks = d[14 + 40:14 + 52]
    out = d[:14 + 40] + masks + d[14 + size:]
    struct.pack_into("<I", out, 14, 40)
    struct.pack_into("<I", out, 10, offset - size + 52)
    struct.pack_into("<I", out, 2, len(out))
    return out


def top_down(d):
    offset, size = fields(d)
    w, h, planes, bits = struct.unpack_from("<iiHH", d, 18)
    row = (w * bits + 31) // 32 * 4
    rows = [d[offset + i * row: offset + (i + 1) * row] for i in range(h)]
    out = d[:offset] + b"".join(reversed(rows)) + d[offset + h * row:]
    struct.pack_into("<i", out, 22, -h)
    return out


def bad(name, data):
    with open(os.path.join(BAD, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(GOOD, exist_ok=True)
    os.makedirs(BAD, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        src, srca = source(tmp)
        # ImageMagick: BMP2 writes the 12-byte core header, BMP3 the 40-byte one, BMP
        # version 4 (108) for two colours and version 5 (124) otherwise.
        depth = {"1": ["-monochrome"], "4": ["-colors", "16"], "8": ["-colors", "200"],
                 "24": ["-type", "TrueColor"]}
        for fmt, tag in (("BMP2", "core"), ("BMP3", "info"), ("BMP", "v45")):
            for bits, opts in depth.items():
                imagemagick(f"im-{tag}-{bits}", src, fmt, *opts, "-compress", "none")
        for sub in ("RGB565", "RGB555"):
            imagemagick(f"im-v5-16-{sub.lower()}", src, "BMP", "-type", "TrueColor", "-define",
                        "bmp:subtype=" + sub)
        for sub in ("ARGB4444", "ARGB1555"):
            imagemagick(f"im-v5-16-{sub.lower()}", srca, "BMP", "-define", "bmp:subtype=" + sub)
        # ImageMagick reads 4-bit fields back as 16 times their value (white is 240), so
        # that picture's reference is netpbm's decoding, which widens them to 255.
        name = os.path.join(GOOD, "im-v5-16-argb4444")
        with open(name + ".png", "wb") as f:
            f.write(run("pnmtopng", input=run("bmptopnm", name + ".bmp")))
        imagemagick("im-v5-32-argb8888", srca, "BMP")
        # Pillow: the 40-byte header at 1, 8 and 24 bits; 32 bits with alpha.
        image = Image.open(src).convert("RGB")
        pillow("pil-1", image.convert("1"))
        pillow("pil-8-grey", image.convert("L"))
        pillow("pil-8-palette", image.convert("P", palette=Image.ADAPTIVE, colors=64))
        pillow("pil-24", image)
        pillow("pil-32", Image.open(srca).convert("RGBA"))
        # netpbm: OS/2 core and Windows headers at every depth.
        for bits, opts in (("1", ["-monochrome"]), ("4", ["-colors", "16"]), ("8", ["-colors", "200"]),
                           ("24", [])):
            reduced = os.path.join(tmp, f"reduced-{bits}.png")
            run(IM, src, *opts, "+dither", reduced)
            for head in ("os2", "windows"):
                netpbm(f"netpbm-{head}-{bits}", reduced, "-" + head, "-bpp", bits)
        # By hand from the above: versions 2 and 3 (the masks in a 52- or 56-byte header),
        # the 64-byte OS/2 2.x header, top-down rows.
        derive("hand-v2-16-565", "im-v5-16-rgb565", lambda d: resize_header(d, 52))
        derive("hand-info-16-565", "im-v5-16-rgb565", masks_after_header)
        derive("hand-info-32-argb", "im-v5-32-argb8888", masks_after_header)
        derive("hand-v3-32-argb", "im-v5-32-argb8888", lambda d: resize_header(d, 56))
        derive("hand-os2v2-8", "im-info-8", lambda d: resize_header(d, 64))
        derive("hand-os2v2-4", "im-info-4", lambda d: resize_header(d, 64))
        derive("hand-v4-8", "im-v45-8", lambda d: resize_header(d, 108))
        derive("hand-topdown-8", "im-v45-8", top_down)
        derive("hand-topdown-24", "pil-24", top_down)
        derive("hand-topdown-16", "im-v5-16-rgb555", top_down)

        # Bad files. Real writers' refusals: run-length coding (ImageMagick's choice for
        # 8 bits unless told otherwise), and ImageMagick's BMP3
        # 16-bit form, which says bit fields but writes no masks.
        run(IM, src, "-colors", "200", "BMP3:" + os.path.join(BAD, "im-rle8.bmp"))
        run(IM, src, "-type", "TrueColor", "-define", "bmp:subtype=RGB565", "BMP3:" + os.path.join(BAD, "im-info-16-no-masks.bmp"))
        with open(os.path.join(GOOD, "im-info-8.bmp"), "rb") as f:
            good8 = bytearray(f.read())
        with open(os.path.join(GOOD, "im-core-8.bmp"), "rb") as f:
            core8 = bytearray(f.read())

        def patched(d, at, fmt, value):
            d = bytearray(d)
            struct.pack_into(fmt, d, at, value)
            return d

        bad("truncated-rows.bmp", good8[:-20])
        bad("truncated-header.bmp", good8[:30])
        bad("truncated-core-header.bmp", core8[:20])
        bad("truncated-palette.bmp", good8[:300])
        bad("header-size-20.bmp", patched(good8, 14, "<I", 20))
        bad("too-many-colours.bmp", patched(good8, 46, "<I", 300))
        bad("offset-inside-header.bmp", patched(good8, 10, "<I", 30))
        bad("offset-inside-palette.bmp", patched(good8, 10, "<I", 100))
        bad("bits-7.bmp", patched(good8, 28, "<H", 7))
        bad("core-bits-16.bmp", patched(core8, 24, "<H", 16))
        bad("bitfields-8-bits.bmp", patched(good8, 30, "<I", 3))
        bad("zero-width.bmp", patched(good8, 18, "<i", 0))
        bad("huge.bmp", patched(patched(good8, 18, "<i", 100000), 22, "<i", 100000))
        os2_huffman = resize_header(good8, 64)
        bad("os2-huffman.bmp", patched(patched(os2_huffman, 28, "<H", 1), 30, "<I", 3))
        png = io.BytesIO()
        Image.open(src).save(png, "PNG")
        bad("png-named-bmp.bmp", png.getvalue())


main()
