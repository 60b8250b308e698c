// The header picture: BMP reading, fitting and resampling.
#include "setup/CImagen.h"

#include "platform/MessageBox.h"
#include "setup/Carga.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace korvo::setup;

namespace {

// The low byte goes out first, as BMP fields are little-endian. The shift binds tighter than the
// mask, so 2835 (0x0B13) becomes the bytes 13 0B.
void U16(std::string& s, uint32_t v) { s += char(v & 0xFF); s += char(v >> 8 & 0xFF); }
// Low half first, so the four bytes are little-endian too: 54 becomes 36 00 00 00.
void U32(std::string& s, uint32_t v) { U16(s, v & 0xFFFF); U16(s, v >> 16); }

// A BMP file: header, palette, rows as given (already padded).
std::string Bmp(int w, int h, int bits, const std::vector<uint32_t>& palette, const std::string& rows,
                uint32_t compression = 0)
{
    std::string s = "BM";
    // The pixel data follows a 14-byte file header, a 40-byte info header and four bytes per
    // palette entry. Five colours give 54 + 20 = 74.
    const uint32_t offset = 54 + 4 * uint32_t(palette.size());
    U32(s, offset + uint32_t(rows.size()));
    U32(s, 0);
    U32(s, offset);
    // A negative height keeps its two's complement bits: -2 is written as 0xFFFFFFFE, which a
    // reader taking the field as signed sees as a top-down picture of two rows.
    U32(s, 40); U32(s, uint32_t(w)); U32(s, uint32_t(h)); U16(s, 1); U16(s, uint32_t(bits));
    U32(s, compression); U32(s, uint32_t(rows.size())); U32(s, 2835); U32(s, 2835);
    U32(s, uint32_t(palette.size())); U32(s, 0);
    // A colour written as 0xRRGGBB lands as blue, green, red, zero, which is the order of a BMP
    // palette entry. Red, 0xFF0000, becomes 00 00 FF 00.
    for (uint32_t c : palette) U32(s, c);
    return s + rows;
}

// The alpha byte is masked off, so expected values can be written as plain 0xRRGGBB whatever alpha
// the image format reports.
QRgb At(const QImage& i, int x, int y) { return i.pixel(x, y) & 0xFFFFFF; }

TEST(Bmp, ReadsEveryBitDepthWithRowPaddingBottomUpAndTopDown)
{
    // 3 × 2 pictures; top row red green blue, bottom row white black white.
    const std::vector<uint32_t> pal = {0xFFFFFF, 0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    // The two strings are named for the usual bottom-up order and are joined as bottom + top,
    // which is file order. The case with a negative height therefore has their contents swapped.
    struct Case { int bits; std::vector<uint32_t> palette; std::string bottom, top; int height; };
    // Rows are padded to four bytes: three 24-bit pixels take 9 bytes and fill 12, three 16-bit
    // pixels take 6 and fill 8. At 4 bits the high nibble is the left pixel, so 23 40 means
    // palette entries 2, 3, 4. The 16-bit values are 5-5-5, with 0x7C00 red, 0x03E0 green and
    // 0x001F blue. Each string gets an explicit length because a zero byte would otherwise end it.
    const std::vector<Case> cases = {
        {24, {}, std::string("\xFF\xFF\xFF\x00\x00\x00\xFF\xFF\xFF\0\0\0", 12),
         std::string("\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\0\0\0", 12), 2},
        {24, {}, std::string("\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\0\0\0", 12),
         std::string("\xFF\xFF\xFF\x00\x00\x00\xFF\xFF\xFF\0\0\0", 12), -2},  // top-down: first row is the top
        {8, pal, std::string("\x00\x01\x00\0", 4), std::string("\x02\x03\x04\0", 4), 2},
        {4, pal, std::string("\x01\x00\0\0", 4), std::string("\x23\x40\0\0", 4), 2},
        {32, {}, std::string("\xFF\xFF\xFF\0\0\0\0\0\xFF\xFF\xFF\0", 12),
         std::string("\0\0\xFF\0\0\xFF\0\0\xFF\0\0\0", 12), 2},
        {16, {}, std::string("\xFF\x7F\x00\x00\xFF\x7F\0\0", 8), std::string("\x00\x7C\xE0\x03\x1F\x00\0\0", 8), 2},
    };
    for (const auto& c : cases) {
        // The trace number is the bit depth times ten, plus one for top-down: 241 is the top-down
        // 24-bit case.
        SCOPED_TRACE(c.bits * 10 + (c.height < 0));
        QImage img;
        // An empty result means success. The fatal checks here and on the size keep the pixel
        // reads below inside a decoded 3 × 2 image.
        ASSERT_EQ(LeerBmp(Bmp(3, c.height, c.bits, c.palette, c.bottom + c.top), img), "");
        ASSERT_EQ(img.size(), QSize(3, 2));
        EXPECT_EQ(At(img, 0, 0), 0xFF0000u);
        EXPECT_EQ(At(img, 1, 0), 0x00FF00u);
        EXPECT_EQ(At(img, 2, 0), 0x0000FFu);
        EXPECT_EQ(At(img, 0, 1), 0xFFFFFFu);
        EXPECT_EQ(At(img, 1, 1), 0x000000u);
    }
    // 1 bit: 10 pixels a row, 2 bytes of data padded to 4.
    QImage img;
    // The highest bit is the leftmost pixel. A0 is 10100000, so pixels 0 and 2 are white and pixel
    // 1 is black; 40 is 01000000, so pixel 9, the second bit of the second byte, is white.
    ASSERT_EQ(LeerBmp(Bmp(10, 1, 1, {0x000000, 0xFFFFFF}, std::string("\xA0\x40\0\0", 4)), img), "");
    EXPECT_EQ(At(img, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(At(img, 1, 0), 0x000000u);
    EXPECT_EQ(At(img, 2, 0), 0xFFFFFFu);
    EXPECT_EQ(At(img, 9, 0), 0xFFFFFFu);
}

TEST(Bmp, BadFilesGiveTheReadersMessages)
{
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buf, "PNG");
    std::string huge = Bmp(1, 1, 24, {}, std::string(4, '\0'));
    // Bytes 18 to 25 hold width and height; both become 0x7FFFFFFF, so the size must be refused
    // before an image is allocated for it.
    huge.replace(18, 8, std::string("\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F", 8));
    // The header promises 1000 rows of 3000 bytes, but only four bytes of pixel data follow.
    std::string beyondRows = Bmp(1000, 1000, 24, {}, std::string(4, '\0'));
    std::string badPalette = Bmp(1, 1, 8, {0}, std::string(4, '\0'));
    // Bytes 10 to 13 hold the pixel data offset. 0x36 is 54, while the single palette entry ends
    // at 58.
    badPalette.replace(10, 4, std::string("\x36\0\0\0", 4));  // offset before the palette's end
    std::string manyColours = Bmp(1, 1, 8, {0}, std::string(4, '\0'));
    // Bytes 46 to 49 hold the number of colours used, here 0x10000000, far more than 8 bits can
    // index or the file contains.
    manyColours.replace(46, 4, std::string("\x00\x00\x00\x10", 4));
    // Twelve bytes of masks announced but not there: the pixel data starts right after
    // the header.
    std::string noMasks = Bmp(4, 2, 16, {}, std::string(16, '\0'), 3);
    // Texts are compared exactly. "Read Error!" with the mark belongs to data cut short in the
    // headers, "Read Error" without it to missing pixel rows.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Read Error!"},
        {"GIF89a", "Not a valid BMP File"},
        {png.toStdString(), "Not a valid BMP File"},
        {"BM1234", "Read Error!"},
        {Bmp(2, 2, 8, {0, 0}, "xxxx", 1), "This is a compressed file."},
        {huge, "Memory alloc Failed"},
        {beyondRows, "Read Error"},
        {badPalette, "Corrupt palette"},
        {manyColours, "Corrupt palette"},
        {noMasks, "Bad pixel data offset"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        QImage img;
        EXPECT_EQ(LeerBmp(bytes, img), message);
    }
}

// The source size, then the size and top-left corner expected after fitting.
struct FitCase { int w, h; QSize size; QPoint at; };

class Fit : public ::testing::TestWithParam<FitCase> {};

// A flat picture goes through a real file, Cargar and Dibujar, so loading, scaling and placing are
// checked together. The box runs from (2, 2) to (68, 68), which makes it 66 × 66.
TEST_P(Fit, FitsAndCentresInTheHeaderBox)
{
    const auto c = GetParam();
    const std::string path = (std::filesystem::temp_directory_path() / "korvo-fit-test.bmp").string();
    QImage src(c.w, c.h, QImage::Format_RGB32);
    // The three channels differ, so a swap of red and blue would show in the final colour check,
    // where this colour is 0x0A64C8.
    src.fill(qRgb(10, 100, 200));
    src.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path), "BMP");
    CImagen imagen;
    ASSERT_TRUE(imagen.Cargar(QString::fromStdString(path)));
    QImage target(200, 100, QImage::Format_RGB32);
    for (int pass = 0; pass < 2; ++pass) {  // drawing again changes nothing
        // The painter ends with each pass, which frees the target for the next one.
        QPainter p(&target);
        imagen.Dibujar(p, 2, 2, 68, 68, CImagen::Ajustar | CImagen::Centrar);
        EXPECT_EQ(QSize(imagen.Ancho(), imagen.Alto()), c.size);
        EXPECT_EQ(imagen.UltimaPosicion(), c.at);
    }
    // A flat colour stays that colour through the box filter.
    EXPECT_EQ(imagen.Imagen().pixel(c.size.width() / 2, c.size.height() / 2) & 0xFFFFFF, 0x0A64C8u);
    std::filesystem::remove(path);
}

// The longer side fills the 66 pixels and the other follows with its fraction dropped. For 200 ×
// 71, 71 * 66 / 200 gives 23, and the top is 2 + (66 - 23) / 2 = 23. The 50 × 20 picture is
// enlarged: 20 * 66 / 50 gives 26, with the top at 2 + 20 = 22.
INSTANTIATE_TEST_SUITE_P(Header, Fit, ::testing::Values(
    FitCase{200, 71, {66, 23}, {2, 23}},
    FitCase{50, 20, {66, 26}, {2, 22}},
    FitCase{66, 66, {66, 66}, {2, 2}}));

TEST(Resample, AveragesWhenShrinkingAndRefusesMixedSizes)
{
    QImage src(4, 1, QImage::Format_RGB32);
    src.setPixel(0, 0, qRgb(0, 0, 0));
    src.setPixel(1, 0, qRgb(200, 200, 200));
    src.setPixel(2, 0, qRgb(100, 100, 100));
    src.setPixel(3, 0, qRgb(100, 100, 100));
    // Each target pixel averages two source pixels: (0 + 200) / 2 = 100 and (100 + 100) / 2 = 100.
    // Picking a single sample would give 0 or 200 on the left.
    const QImage half = Remuestrear(src, 2, 1);
    EXPECT_EQ(qRed(half.pixel(0, 0)), 100);
    EXPECT_EQ(qRed(half.pixel(1, 0)), 100);
    EXPECT_TRUE(Remuestrear(src, 8, 1).width() == 8);
    // Width would shrink from 4 to 2 while height grows from 1 to 2. That mix yields a null image,
    // whereas growing one side and keeping the other, as above, works.
    EXPECT_TRUE(Remuestrear(src, 2, 2).isNull());
}

// The corpus of pictures from other writers (tests/setup/bmp/make-corpus.py): every
// picture in good/ decodes to the very pixels its writer's own decoder gives (the PNG
// beside it), whatever its header version, depth, masks and row order.
std::string ReadAll(const std::filesystem::path& path)
{
    // Binary mode keeps every byte as stored. A file that cannot be opened reads as an empty
    // string, with no error raised.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BmpCorpus, EveryPixelAgreesWithTheWritersOwnDecoding)
{
    const std::filesystem::path good = std::filesystem::path(BMP_CORPUS_DIR) / "good";
    int files = 0;
    long pixels = 0;
    for (const auto& e : std::filesystem::directory_iterator(good)) {
        if (e.path().extension() != ".bmp") continue;
        SCOPED_TRACE(e.path().filename().string());
        QImage img;
        ASSERT_EQ(LeerBmp(ReadAll(e.path()), img), "");
        // replace_extension changes the path in place, so it works on a copy of the entry's path.
        QImage reference(QString::fromStdString(std::filesystem::path(e.path()).replace_extension(".png").string()));
        ASSERT_FALSE(reference.isNull());
        reference = reference.convertToFormat(QImage::Format_ARGB32);
        // Fatal, because the loops below read both images at the same coordinates.
        ASSERT_EQ(img.size(), reference.size());
        int wrong = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                ++pixels;
                // Only a differing pixel raises the count, and only the first three per picture
                // are printed; the rest are still counted for the check after the loops.
                if (At(img, x, y) != At(reference, x, y) && wrong++ < 3)
                    ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << At(img, x, y) << " instead of "
                                  << At(reference, x, y);
            }
        EXPECT_EQ(wrong, 0);
        ++files;
    }
    // Without this, an empty folder would let the test pass with nothing compared.
    EXPECT_GT(files, 0) << good;
    std::printf("%d pictures, %ld pixels compared\n", files, pixels);
}

TEST(BmpCorpus, BadFilesGiveTheirOwnMessage)
{
    const std::filesystem::path bad = std::filesystem::path(BMP_CORPUS_DIR) / "bad";
    const std::pair<const char*, const char*> cases[] = {
        {"im-rle8.bmp", "This is a compressed file."},
        {"os2-huffman.bmp", "This is a compressed file."},
        {"im-info-16-no-masks.bmp", "Bad pixel data offset"},
        {"offset-inside-header.bmp", "Bad pixel data offset"},
        {"offset-inside-palette.bmp", "Corrupt palette"},
        {"too-many-colours.bmp", "Corrupt palette"},
        {"truncated-header.bmp", "Read Error!"},
        {"truncated-core-header.bmp", "Read Error!"},
        {"truncated-palette.bmp", "Read Error!"},
        {"truncated-rows.bmp", "Read Error"},
        {"header-size-20.bmp", "Unknown BMP header size"},
        {"bits-7.bmp", "Not a valid BMP File"},
        {"core-bits-16.bmp", "Not a valid BMP File"},
        {"bitfields-8-bits.bmp", "Not a valid BMP File"},
        {"zero-width.bmp", "Not a valid BMP File"},
        {"png-named-bmp.bmp", "Not a valid BMP File"},
        {"huge.bmp", "Memory alloc Failed"},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        const std::string bytes = ReadAll(bad / file);
        // A missing file also reads as empty, and empty input gives "Read Error!", so a lost
        // truncated-*.bmp would otherwise pass unnoticed.
        ASSERT_FALSE(bytes.empty());
        QImage img;
        EXPECT_EQ(LeerBmp(bytes, img), message);
        // The caller's image stays null after a failure, so no half-decoded picture gets out.
        EXPECT_TRUE(img.isNull());
    }
}

TEST(CImagen, MissingFileIsQuietAndBadFileShowsTheMessage)
{
    korvo::MessageBoxRecorder rec;
    CImagen imagen;
    EXPECT_FALSE(imagen.Cargar(QStringLiteral("/no/such/file.bmp")));
    EXPECT_TRUE(rec.Texts().empty());
    const std::string path = (std::filesystem::temp_directory_path() / "korvo-bad-test.bmp").string();
    // The file exists but does not begin with "BM", so this takes the path that reports to the
    // user.
    EscribirArchivo(path, "\x89PNG....");
    EXPECT_FALSE(imagen.Cargar(QString::fromStdString(path)));
    // Comparing the whole list also proves that the message appeared exactly once.
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Not a valid BMP File")});
    EXPECT_FALSE(imagen.Cargada());
    std::filesystem::remove(path);
}

} // namespace

int main(int argc, char** argv)
{
    // Created before the tests run and alive until they end, since widgets and Qt's font and
    // pixmap code need an application object.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
