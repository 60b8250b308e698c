#include "setup/CImagen.h"
#include "model/Translate.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <vector>

namespace korvo::setup {

namespace {

// Largest picture the reader accepts (pixels): far beyond any header picture, small
// enough that its buffer can always be allocated.
constexpr uint64_t kMaxPixeles = uint64_t(1) << 26;

// A little-endian cursor over the file's bytes. A read that would pass the end returns false and
// leaves the position where it was. The string is held by reference, so it must outlive the
// reader.
class Lector {
public:
    explicit Lector(const std::string& b) : b_(b) {}
    bool U16(uint32_t& v) { return N(2, v); }
    bool U32(uint32_t& v) { return N(4, v); }
    bool Byte(uint8_t& v)
    {
        if (pos_ >= b_.size()) return false;
        v = uint8_t(b_[pos_++]);
        return true;
    }
    std::size_t Pos() const { return pos_; }
    // p may lie beyond the end: Resto then gives 0 and the next read fails.
    void Ir(std::size_t p) { pos_ = p; }
    std::size_t Resto() const { return pos_ < b_.size() ? b_.size() - pos_ : 0; }

private:
    bool N(int n, uint32_t& v)
    {
        if (Resto() < std::size_t(n)) return false;
        v = 0;
        // The lowest byte comes first: 36 0C gives 0x36 | 0x0C << 8 = 0x0C36. The cast to uint8_t
        // keeps a byte above 0x7F from being sign-extended over the upper bits.
        for (int i = 0; i < n; ++i) v |= uint32_t(uint8_t(b_[pos_ + i])) << (8 * i);
        pos_ += std::size_t(n);
        return true;
    }
    const std::string& b_;
    std::size_t pos_ = 0;
};

// A channel of a pixel given by its bit mask: where its field starts and how wide it is,
// found once per mask.
class Campo {
public:
    explicit Campo(uint32_t mask)
    {
        // A mask of 0 has no set bit for the first loop to stop at. Leaving bits_ at 0 makes the
        // channel read as 0. For comparison, 0x7C00 gives shift_ 10 and bits_ 5.
        if (!mask) return;
        while (!((mask >> shift_) & 1)) ++shift_;
        while (bits_ < 32 - shift_ && ((mask >> (shift_ + bits_)) & 1)) ++bits_;
    }

    // The channel's value widened to 0..255 by repeating its bits (5 bits abcde give
    // abcdeabc; 4 bits, 17 times the value), so that a field's highest value is 255.
    // Fields wider than 8 bits keep their highest 8.
    uint8_t operator()(uint32_t pixel) const
    {
        if (!bits_) return 0;
        // The 1 is shifted in 64 bits because a field can be 32 bits wide, and shifting a 32-bit
        // value by 32 is undefined.
        const uint32_t v = (pixel >> shift_) & ((uint64_t(1) << bits_) - 1);
        if (bits_ >= 8) return uint8_t(v >> (bits_ - 8));
        // The value moves to the top of the byte and copies of it fill the rest, twice as many
        // bits at a time: a 1-bit field that is set goes 0x80, 0xC0, 0xF0, 0xFF while have is 1, 2
        // and 4.
        uint32_t r = v << (8 - bits_);
        for (int have = bits_; have < 8; have *= 2) r |= r >> have;
        return uint8_t(r);
    }

private:
    int shift_ = 0;
    int bits_ = 0;
};

// Sizes of the information header: the OS/2 1.x core header (16-bit width and height,
// 3-byte palette entries), the Windows header and its versions 2 to 5 (the bit masks
// inside the header from version 2 on), and the 64-byte OS/2 2.x header.
constexpr uint32_t kCabeceraCore = 12, kCabeceraInfo = 40, kCabeceraV2 = 52, kCabeceraV3 = 56,
                   kCabeceraOs2 = 64, kCabeceraV4 = 108, kCabeceraV5 = 124;
constexpr uint32_t kBitfields = 3, kAlphaBitfields = 6;

} // namespace

std::string LeerBmp(const std::string& bytes, QImage& out)
{
    Lector in(bytes);
    uint8_t b0, b1;
    if (!in.Byte(b0) || !in.Byte(b1)) return KORVO_TR("CImagen", "Read Error!");
    if (b0 != 'B' || b1 != 'M') return KORVO_TR("CImagen", "Not a valid BMP File");
    uint32_t fileSize, r1, r2, offset, headerSize;
    if (!in.U32(fileSize) || !in.U16(r1) || !in.U16(r2) || !in.U32(offset) || !in.U32(headerSize))
        return KORVO_TR("CImagen", "Read Error!");
    uint32_t width = 0, height = 0, planes = 0, bits = 0, compression = 0, used = 0;
    const bool core = headerSize == kCabeceraCore;
    if (core) {
        if (!in.U16(width) || !in.U16(height) || !in.U16(planes) || !in.U16(bits)) return KORVO_TR("CImagen", "Read Error!");
    } else {
        if (headerSize != kCabeceraInfo && headerSize != kCabeceraV2 && headerSize != kCabeceraV3 &&
            headerSize != kCabeceraOs2 && headerSize != kCabeceraV4 && headerSize != kCabeceraV5)
            return KORVO_TR("CImagen", "Unknown BMP header size");
        uint32_t imageSize, xres, yres, important;
        if (!in.U32(width) || !in.U32(height) || !in.U16(planes) || !in.U16(bits) || !in.U32(compression) ||
            !in.U32(imageSize) || !in.U32(xres) || !in.U32(yres) || !in.U32(used) || !in.U32(important))
            return KORVO_TR("CImagen", "Read Error!");
    }
    // Bit masks are Windows' own: in OS/2's header the same compression values mean
    // Huffman and run-length coding.
    const bool mascaras = (compression == kBitfields || compression == kAlphaBitfields) &&
                          headerSize != kCabeceraOs2;
    if (compression != 0 && !mascaras) return KORVO_TR("CImagen", "This is a compressed file.");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return KORVO_TR("CImagen", "Not a valid BMP File");
    if (core && bits != 1 && bits != 4 && bits != 8 && bits != 24) return KORVO_TR("CImagen", "Not a valid BMP File");
    if (mascaras && bits != 16 && bits != 32) return KORVO_TR("CImagen", "Not a valid BMP File");
    // The core header's sizes are unsigned 16-bit: never top-down.
    const int32_t w = int32_t(width);
    const int32_t hSigned = int32_t(height);
    const bool arribaAbajo = hSigned < 0;
    const int64_t h = arribaAbajo ? -int64_t(hSigned) : int64_t(hSigned);
    if (w <= 0 || h <= 0) return KORVO_TR("CImagen", "Not a valid BMP File");

    // Bit masks of 16- and 32-bit pixels: 5-5-5 and 8-8-8 unless the file gives its own.
    // They follow the 40 bytes read above: inside the header from version 2 on, right
    // after the 40-byte header before it.
    uint32_t mr = bits == 16 ? 0x7C00 : 0xFF0000, mg = bits == 16 ? 0x03E0 : 0x00FF00,
             mb = bits == 16 ? 0x001F : 0x0000FF;
    if (mascaras) {
        if (!in.U32(mr) || !in.U32(mg) || !in.U32(mb)) return KORVO_TR("CImagen", "Read Error!");
        uint32_t alfa = 0;
        if (headerSize == kCabeceraInfo && compression == kAlphaBitfields && !in.U32(alfa))
            return KORVO_TR("CImagen", "Read Error!");
    }
    // The palette follows the header (and the masks of a 40-byte header).
    if (headerSize > kCabeceraInfo) in.Ir(14 + std::size_t(headerSize));
    if (in.Pos() > offset) return KORVO_TR("CImagen", "Bad pixel data offset");

    std::vector<QRgb> paleta;
    if (bits <= 8) {
        const uint64_t n = used ? used : (uint64_t(1) << bits);
        if (n > (uint64_t(1) << bits)) return KORVO_TR("CImagen", "Corrupt palette");
        const int entrada = core ? 3 : 4;
        if (in.Resto() < n * entrada) return KORVO_TR("CImagen", "Read Error!");
        paleta.resize(std::size_t(n));
        for (auto& c : paleta) {
            uint8_t bb = 0, gg = 0, rr = 0, xx = 0;
            in.Byte(bb), in.Byte(gg), in.Byte(rr);
            if (!core) in.Byte(xx);
            c = qRgb(rr, gg, bb);
        }
    }
    if (in.Pos() > offset) return KORVO_TR("CImagen", "Corrupt palette");
    if (uint64_t(w) * uint64_t(h) > kMaxPixeles) return KORVO_TR("CImagen", "Memory alloc Failed");
    in.Ir(offset);
    const uint64_t bytesFila = (uint64_t(w) * bits + 31) / 32 * 4;
    if (bytesFila * uint64_t(h) > in.Resto()) return KORVO_TR("CImagen", "Read Error");

    QImage img(w, int(h), QImage::Format_RGB32);
    if (img.isNull()) return KORVO_TR("CImagen", "Memory alloc Failed");
    const Campo rojo(mr), verde(mg), azul(mb);
    const unsigned char* datos = reinterpret_cast<const unsigned char*>(bytes.data()) + offset;
    for (int64_t fila = 0; fila < h; ++fila) {
        const unsigned char* src = datos + fila * bytesFila;
        const int y = int(arribaAbajo ? fila : h - 1 - fila);
        QRgb* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            switch (bits) {
            case 24: dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
            case 32: {
                const uint32_t p = uint32_t(src[4 * x]) | uint32_t(src[4 * x + 1]) << 8 |
                                   uint32_t(src[4 * x + 2]) << 16 | uint32_t(src[4 * x + 3]) << 24;
                dst[x] = qRgb(rojo(p), verde(p), azul(p));
                break;
            }
            case 16: {
                const uint32_t p = uint32_t(src[2 * x]) | uint32_t(src[2 * x + 1]) << 8;
                dst[x] = qRgb(rojo(p), verde(p), azul(p));
                break;
            }
            default: {
                const int porByte = 8 / int(bits);
                const uint8_t byte = src[x / porByte];
                const int shift = 8 - int(bits) * (x % porByte + 1);
                const unsigned indice = (byte >> shift) & ((1u << bits) - 1);
                dst[x] = indice < paleta.size() ? paleta[indice] : qRgb(0, 0, 0);
            }
            }
        }
    }
    out = img;
    return {};
}

namespace {

// One source column or row and the share of the target pixel that it covers.
struct Peso {
    int fuente;
    float peso;
};

// For each of the d target pixels, the source pixels it overlaps with their weights.
std::vector<std::vector<Peso>> Pesos(int s, int d)
{
    std::vector<std::vector<Peso>> res(static_cast<std::size_t>(d));
    const double escala = double(s) / d;  // source pixels per target pixel
    for (int j = 0; j < d; ++j) {
        // Target pixel j spans a to b in source pixels. From 3 to 2 the scale is 1.5: pixel 0
        // takes source 0 with 1 / 1.5 = 0.667 and source 1 with 0.5 / 1.5 = 0.333. When enlarging,
        // the span is shorter than one source pixel and may lie wholly inside it.
        const double a = j * escala, b = (j + 1) * escala;
        for (int i = int(a); i < s && i < b; ++i) {
            const double solape = std::min<double>(b, i + 1) - std::max<double>(a, i);
            const float p = float(solape / escala);
            // Drops the slivers that rounding of a and b leaves at the edges of the span.
            if (p >= 0.0001f) res[std::size_t(j)].push_back({i, p});
        }
    }
    return res;
}

} // namespace

QImage Remuestrear(const QImage& source, int w, int h)
{
    if (w <= 0 || h <= 0 || source.isNull()) return {};
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    if (w == src.width() && h == src.height()) return src;
    const bool mayorX = w > src.width(), mayorY = h > src.height();
    const bool menorX = w < src.width(), menorY = h < src.height();
    // A direction that keeps its size goes with either enlarging or shrinking in the other.
    if ((mayorX && menorY) || (menorX && mayorY)) return {};
    const auto px = Pesos(src.width(), w);
    const auto py = Pesos(src.height(), h);
    QImage dst(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(y));
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0;
            for (const Peso& wy : py[std::size_t(y)]) {
                const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(wy.fuente));
                for (const Peso& wx : px[std::size_t(x)]) {
                    // The overlap of two rectangles is the product of their overlaps per axis, so
                    // one weight list per axis is enough.
                    const float p = wx.peso * wy.peso;
                    if (p < 0.0001f) continue;
                    const QRgb c = row[wx.fuente];
                    r += p * qRed(c);
                    g += p * qGreen(c);
                    b += p * qBlue(c);
                }
            }
            // The conversion to int truncates; the small addition keeps a sum such as 199.9996,
            // left by float rounding in an even area, from dropping to 199.
            auto canal = [](float v) { return std::min(255, std::max(0, int(v + 0.001f))); };
            out[x] = qRgb(canal(r), canal(g), canal(b));
        }
    }
    return dst;
}

bool CImagen::Cargar(const QString& path)
{
    if (!QFileInfo::exists(path)) return false;
    CWaitCursor espera;
    imagen_ = QImage();
    cargada_ = QImage();
    fina_ = QImage();
    if (!path.right(3).toLower().endsWith(QLatin1String("bmp"))) return false;
    std::ifstream in(path.toStdString(), std::ios::binary);
    if (!in) {
        MessageBox(QCoreApplication::translate("CImagen", "Can't open file for reading :\n") + path, QStringLiteral("Setup"),
                   MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QImage img;
    const std::string error = LeerBmp(bytes, img);
    if (!error.empty()) {
        MessageBox(QString::fromStdString(error), QStringLiteral("Setup"), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    imagen_ = img;
    cargada_ = img;
    return true;
}

void CImagen::Afinar(double ratio)
{
    // Written as a negation so that a NaN ratio also ends here. With fina_ null, Dibujar paints
    // imagen_ itself.
    if (!(ratio > 1.0) || cargada_.isNull()) {
        fina_ = QImage();
        return;
    }
    // The size comes from the fitted picture, the pixels from the loaded one: a picture fitted to
    // 200 × 50 needs 300 × 75 at a ratio of 1.5.
    const int w = int(std::lround(imagen_.width() * ratio));
    const int h = int(std::lround(imagen_.height() * ratio));
    // Size and ratio are enough to recognise a usable result, because Cargar clears fina_ whenever
    // it replaces cargada_.
    if (fina_.size() == QSize(w, h) && fina_.devicePixelRatio() == ratio)
        return;
    fina_ = Remuestrear(cargada_, w, h);  // null when it would enlarge one way only
    fina_.setDevicePixelRatio(ratio);
}

void CImagen::Dibujar(QPainter& p, int left, int top, int right, int bottom, int opciones)
{
    if (imagen_.isNull()) return;
    const double ratio = p.device() != nullptr ? p.device()->devicePixelRatioF() : 1.0;
    if (opciones & Ajustar) {
        const int W = right - left, H = bottom - top;
        if (W <= 0 || H <= 0) return;
        const float rw = float(imagen_.width()) / float(W);
        const float rh = float(imagen_.height()) / float(H);
        int nw, nh;
        // The direction with the larger reduction fills the box and sets the scale for the other:
        // 400 × 100 into 200 × 100 gives rw = 2 and rh = 1, so the result is 200 × 50.
        if (rw > rh) {
            nw = W;
            nh = int(float(imagen_.height()) / rw);
        } else {
            nw = int(float(imagen_.width()) / rh);
            nh = H;
        }
        // At least 1 pixel per side, since a very long, thin picture could round to 0 and
        // Remuestrear would return a null image.
        imagen_ = Remuestrear(imagen_, std::max(1, nw), std::max(1, nh));
        if (imagen_.isNull()) return;
        Afinar(ratio);
    }
    int x = left, y = top;
    if (opciones & Centrar) {
        const int cx = left + (right - imagen_.width() - left) / 2;
        const int cy = top + (bottom - imagen_.height() - top) / 2;
        // A picture larger than the box would start before its edge; it is pinned to the left or
        // top instead and runs over the opposite side.
        x = cx < left ? left : cx;
        y = cy < top ? top : cy;
    }
    ultima_ = QPoint(x, y);
    // fina_ may remain from an earlier fitted drawing, so it is used only when this call fitted
    // too. The target rectangle keeps the logical size while the extra pixels supply the detail.
    if ((opciones & Ajustar) && ratio > 1.0 && !fina_.isNull())
        p.drawImage(QRect(x, y, imagen_.width(), imagen_.height()), fina_);
    else
        p.drawImage(x, y, imagen_);
}

} // namespace korvo::setup
