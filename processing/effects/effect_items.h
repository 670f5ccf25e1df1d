#pragma once
// The items of the category "Effects": displacement effects that move pixels by a per-pixel
// coordinate table, and convolution filters. Each sets Dest to the result of a pixel routine
// (pixel_routines.h) and does nothing without a source.
#include "processing/pixel_routines.h"
#include "processing/process_item.h"

#include <span>
#include <vector>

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

// The convolution filters differ only in name, parameters and how their kernel is made: each is a
// row of ConvolutionFilters(), and one item class runs any of them.
class TImageProcessConvolution;

struct TConvolutionKernel {
  TKernel Weights;
  int Divisor;
};

struct TConvolutionFilter {
  const char *Name; // the item's untranslated name
  std::vector<TParamDecl> Params;
  TConvolutionKernel (*Kernel)(const TImageProcessConvolution &item); // from the item's parameters
};

// Every convolution filter, in catalogue order.
std::span<const TConvolutionFilter> ConvolutionFilters();

class TImageProcessConvolution : public TImageProcessEffectBase {
public:
  TImageProcessConvolution(QObject *AOwner, const TConvolutionFilter &filter);
  void Execute() override;

  // The parameters, as the rows read them.
  int Int(TParamKey key) const { return ParamInt(key); }
  float Float(TParamKey key) const { return ParamFloat(key); }

private:
  const TConvolutionFilter &FFilter;
};

} // namespace tessella
