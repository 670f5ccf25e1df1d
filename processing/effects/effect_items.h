#pragma once
// The items of the category "Effects": displacement effects that move pixels by a per-pixel
// coordinate table, and convolution filters. Each sets Dest to the result of a pixel routine
// (pixel_routines.h) and does nothing without a source.
#include "processing/pixel_routines.h"
#include "processing/process_item.h"

namespace tessella {

// Every pixel takes a random neighbour up to half of "Amount" away.
class TImageProcessEffectJitter : public TImageProcessEffectBase {
public:
  static constexpr const char *kName = TrNoop("Jitter");
  explicit TImageProcessEffectJitter(QObject *AOwner);
  void Execute() override;
};

// The displacement effects built from one coordinate table, sampled smoothly or not.
class TImageProcessTableEffectBase : public TImageProcessEffectBase {
public:
  using TImageProcessEffectBase::TImageProcessEffectBase;
  void Execute() override;

protected:
  virtual bool Smoothing() const = 0;
  // The coordinate table, made row by row.
  virtual TRowFill Rows(int width, int height) const = 0;
};

// Turns the picture about its centre, more the farther from it ("Angle" / 1000 radians per
// pixel of distance).
class TImageProcessEffectSwirl : public TImageProcessTableEffectBase {
public:
  static constexpr const char *kName = TrNoop("Swirl");
  explicit TImageProcessEffectSwirl(QObject *AOwner);
  bool Smoothing() const override;
  TRowFill Rows(int width, int height) const override;
};

// Bulges the centre outward as if seen through a sphere.
class TImageProcessEffectSphere : public TImageProcessTableEffectBase {
public:
  static constexpr const char *kName = TrNoop("Sphere");
  explicit TImageProcessEffectSphere(QObject *AOwner);
  bool Smoothing() const override;
  TRowFill Rows(int width, int height) const override;
};

// Pulls the picture toward its centre by the square root of the distance times "Factor".
class TImageProcessEffectTimeWarp : public TImageProcessTableEffectBase {
public:
  static constexpr const char *kName = TrNoop("Time Warp");
  explicit TImageProcessEffectTimeWarp(QObject *AOwner);
  bool Smoothing() const override;
  TRowFill Rows(int width, int height) const override;
};

// Rings of interference from the distance and angle about the centre.
class TImageProcessEffectMoire : public TImageProcessTableEffectBase {
public:
  static constexpr const char *kName = TrNoop("Moire");
  explicit TImageProcessEffectMoire(QObject *AOwner);
  bool Smoothing() const override;
  TRowFill Rows(int width, int height) const override;
};

// Waves of "Amount" pixels, optionally at a random phase.
class TImageProcessEffectWater : public TImageProcessTableEffectBase {
public:
  static constexpr const char *kName = TrNoop("Water");
  explicit TImageProcessEffectWater(QObject *AOwner);
  bool Smoothing() const override;
  TRowFill Rows(int width, int height) const override;
};

// Cells of "Amount" pixels, each filled from one pixel, optionally with grid lines.
class TImageProcessEffectPixelate : public TImageProcessEffectBase {
public:
  static constexpr const char *kName = TrNoop("Mosaic");
  explicit TImageProcessEffectPixelate(QObject *AOwner);
  void Execute() override;
};

// The convolution filters: a kernel and a divisor from the parameters.
class TImageProcessConvolutionBase : public TImageProcessEffectBase {
public:
  using TImageProcessEffectBase::TImageProcessEffectBase;
  void Execute() override;

protected:
  struct TFilter {
    TKernel Kernel;
    int Divisor;
  };
  virtual TFilter Filter() const = 0;
};

class TImageProcessEffectEmboss : public TImageProcessConvolutionBase {
public:
  static constexpr const char *kName = TrNoop("Emboss Laplacian");
  explicit TImageProcessEffectEmboss(QObject *AOwner);
  TFilter Filter() const override;
};

class TImageProcessEffectEdgeDetect : public TImageProcessConvolutionBase {
public:
  static constexpr const char *kName = TrNoop("Quick Edge Detect");
  explicit TImageProcessEffectEdgeDetect(QObject *AOwner);
  TFilter Filter() const override;
};

class TImageProcessEffectMeanRemoval : public TImageProcessConvolutionBase {
public:
  static constexpr const char *kName = TrNoop("Mean Removal");
  explicit TImageProcessEffectMeanRemoval(QObject *AOwner);
  TFilter Filter() const override;
};

class TImageProcessEffectGaussianBlur : public TImageProcessConvolutionBase {
public:
  static constexpr const char *kName = TrNoop("Gaussian Blur");
  explicit TImageProcessEffectGaussianBlur(QObject *AOwner);
  TFilter Filter() const override;
};

class TImageProcessEffectLowPass : public TImageProcessConvolutionBase {
public:
  static constexpr const char *kName = TrNoop("Low Pass");
  explicit TImageProcessEffectLowPass(QObject *AOwner);
  TFilter Filter() const override;
};

class TImageProcessEffectHighPass : public TImageProcessConvolutionBase {
public:
  static constexpr const char *kName = TrNoop("High Pass");
  explicit TImageProcessEffectHighPass(QObject *AOwner);
  TFilter Filter() const override;
};

class TImageProcessEffectSobel : public TImageProcessConvolutionBase {
public:
  static constexpr const char *kName = TrNoop("Sobel Differential");
  explicit TImageProcessEffectSobel(QObject *AOwner);
  TFilter Filter() const override;
};

class TImageProcessEffectLaplace : public TImageProcessConvolutionBase {
public:
  static constexpr const char *kName = TrNoop("Laplacian Transform");
  explicit TImageProcessEffectLaplace(QObject *AOwner);
  TFilter Filter() const override;
};

} // namespace tessella
