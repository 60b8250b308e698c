#pragma once
// CImagen: the picture of the installer's header strip. Reads a BMP file (1, 4, 8, 16,
// 24 and 32 bits per pixel, bottom-up or top-down, uncompressed or with bit-field masks;
// the OS/2 core header, the Windows header in all its versions and the OS/2 2.x header),
// fits it into a box keeping its proportions with an area-weighted (box filter)
// resampling, and draws it.

#include <QImage>
#include <QString>

#include <string>

class QPainter;

namespace korvo::setup {

// Decodes a BMP file held in memory. On success `out` holds the picture (RGB32) and the
// result is empty; otherwise the result is the reader's error text.
std::string LeerBmp(const std::string& bytes, QImage& out);

// Area-weighted resampling to w × h. A size larger in one direction and smaller in the
// other is refused (null image), as is a size ≤ 0.
QImage Remuestrear(const QImage& source, int w, int h);

class CImagen {
public:
    enum Opciones { Centrar = 1, Ajustar = 2 };

    // Loads the picture file: true when a picture was loaded. No file: false, quietly.
    // A path not ending in "bmp" loads nothing. A file the reader refuses: its error text
    // in a message box, false.
    bool Cargar(const QString& path);
    // Draws into the box (left, top)–(right, bottom); `opciones` a sum of Centrar and
    // Ajustar. Fitting replaces the held picture with the resampled one. On a surface of
    // more than one pixel per logical pixel a fitted picture is drawn from a resampling of
    // the picture as loaded to the surface's pixels, at the same place and logical size.
    void Dibujar(QPainter& p, int left, int top, int right, int bottom, int opciones);

    bool Cargada() const { return !imagen_.isNull(); }
    int Ancho() const { return imagen_.width(); }
    int Alto() const { return imagen_.height(); }
    const QImage& Imagen() const { return imagen_; }
    // Where the last Dibujar put the picture's top-left corner.
    QPoint UltimaPosicion() const { return ultima_; }

private:
    // The fitted picture at `ratio` pixels per logical pixel, kept while it stays right.
    void Afinar(double ratio);

    QImage imagen_;
    QImage cargada_;  // as loaded, for the resampling at the surface's pixels
    QImage fina_;
    QPoint ultima_;
};

} // namespace korvo::setup
