#pragma once
// The items of the category "Basic": geometry (flip, rotate, scale, extend the canvas, crop),
// the adjustment effects and the colour-matrix recolourings. Each turns Source into a new
// 32-bit ARGB Dest that keeps the photo's metadata, and does nothing without a source.
#include "processing/process_item.h"

#include <QImage>

namespace tessella {

// Mirrors left to right ("X"), top to bottom ("Y") or both ("XY"); any other text copies.
class TImageProcessFlip : public TImageProcessBasicBase {
public:
  static constexpr const char *kName = TrNoop("Flip Image");
  explicit TImageProcessFlip(QObject *AOwner);
  void Execute() override;
};

// Turns the picture clockwise by "Angle" degrees about its centre, on a canvas that holds the
// whole turned picture ("Extend") or only the largest centred rectangle inside it.
class TImageProcessRotate : public TImageProcessBasicBase {
public:
  static constexpr const char *kName = TrNoop("Rotate Image");
  explicit TImageProcessRotate(QObject *AOwner);
  void Execute() override;
};

// Scales by "Scale", or to "Width" x "Height" (keeping the aspect ratio when asked), never up
// with "Reduce Only".
class TImageProcessScale : public TImageProcessBasicBase {
public:
  static constexpr const char *kName = TrNoop("Scale Image");
  explicit TImageProcessScale(QObject *AOwner);
  void Execute() override;
};

// Adds (or, with negative widths, cuts) bands on the four sides in the canvas colour, with an
// inner edge around the picture and an outer edge along the border.
class TImageProcessExtend : public TImageProcessBasicBase {
public:
  static constexpr const char *kName = TrNoop("Extend Canvas");
  explicit TImageProcessExtend(QObject *AOwner);
  void Execute() override;
};

// Cuts the rectangle "X", "Y", "Width", "Height", shortened at the right and bottom borders.
// An origin at or past the border leaves nothing to cut: the source is returned unchanged.
class TImageProcessCrop : public TImageProcessBasicBase {
public:
  static constexpr const char *kName = TrNoop("Crop Image");
  explicit TImageProcessCrop(QObject *AOwner);
  void Execute() override;
};

// The adjustment effects: a copy of the source with the effect applied to the whole bitmap.
class TImageProcessAdjustBase : public TImageProcessBasicBase {
public:
  using TImageProcessBasicBase::TImageProcessBasicBase;
  void Execute() override;

protected:
  virtual void Adjust(QImage &image) const = 0;
};

class TImageProcessBlur : public TImageProcessAdjustBase {
public:
  static constexpr const char *kName = TrNoop("Blur Image");
  explicit TImageProcessBlur(QObject *AOwner);
  void Adjust(QImage &image) const override;
};

class TImageProcessSharpen : public TImageProcessAdjustBase {
public:
  static constexpr const char *kName = TrNoop("Sharpen Image");
  explicit TImageProcessSharpen(QObject *AOwner);
  void Adjust(QImage &image) const override;
};

class TImageProcessBrightnessContrast : public TImageProcessAdjustBase {
public:
  static constexpr const char *kName = TrNoop("Adjust Brightness/Contrast");
  explicit TImageProcessBrightnessContrast(QObject *AOwner);
  void Adjust(QImage &image) const override;
};

class TImageProcessLevels : public TImageProcessAdjustBase {
public:
  static constexpr const char *kName = TrNoop("Adjust Levels");
  explicit TImageProcessLevels(QObject *AOwner);
  void Adjust(QImage &image) const override;
};

class TImageProcessHSL : public TImageProcessAdjustBase {
public:
  static constexpr const char *kName = TrNoop("Adjust HSL Levels");
  explicit TImageProcessHSL(QObject *AOwner);
  void Adjust(QImage &image) const override;
};

class TImageProcessTint : public TImageProcessAdjustBase {
public:
  static constexpr const char *kName = TrNoop("Adjust Tint");
  explicit TImageProcessTint(QObject *AOwner);
  void Adjust(QImage &image) const override;
};

class TImageProcessColorBalance : public TImageProcessAdjustBase {
public:
  static constexpr const char *kName = TrNoop("Color Balance");
  explicit TImageProcessColorBalance(QObject *AOwner);
  void Adjust(QImage &image) const override;
};

// The colour-matrix recolourings: a copy of the source drawn through a 5 x 5 colour matrix.
class TImageProcessColorMatrixBase : public TImageProcessBasicBase {
public:
  using TImageProcessBasicBase::TImageProcessBasicBase;
  void Execute() override;

protected:
  virtual TColorMatrix Matrix() const = 0;
};

// Each colour channel becomes alpha - value.
class TImageProcessColorInvert : public TImageProcessColorMatrixBase {
public:
  static constexpr const char *kName = TrNoop("Color Invert");
  explicit TImageProcessColorInvert(QObject *AOwner);
  TColorMatrix Matrix() const override;
};

// Every channel becomes a weighted sum of red, green and blue; "Algorithm" picks the weights.
class TImageProcessGrayscale : public TImageProcessColorMatrixBase {
public:
  static constexpr const char *kName = TrNoop("Grayscale");
  explicit TImageProcessGrayscale(QObject *AOwner);
  TColorMatrix Matrix() const override;
};

// Brown tones; "Mode" picks one of three matrices.
class TImageProcessSepia : public TImageProcessColorMatrixBase {
public:
  static constexpr const char *kName = TrNoop("Sepia Tone");
  explicit TImageProcessSepia(QObject *AOwner);
  TColorMatrix Matrix() const override;
};

// An image drawn through a colour matrix on whole scan lines, as a new 32-bit ARGB image:
// out = clamp(in * M) per channel, components in 0..1.
QImage ApplyColorMatrixRows(const QImage &image, const TColorMatrix &matrix);

} // namespace tessella
