/* Writes the two colour profiles the web-export benchmark needs, made by LittleCMS: sRGB
   (the web's, which ImageMagick converts to) and Adobe RGB (1998) (the wide-gamut profile
   cameras offer, embedded in some of the benchmark's photos).
   Usage: icc_profiles OUTDIR (writes OUTDIR/srgb.icc and OUTDIR/adobe-rgb.icc) */
#include <lcms2.h>
#include <stdio.h>

static int Save(cmsHPROFILE profile, const char *description, const char *dir, const char *name) {
  char path[4096];
  snprintf(path, sizeof path, "%s/%s", dir, name);
  cmsMLU *text = cmsMLUalloc(NULL, 1);
  cmsMLUsetASCII(text, "en", "US", description);
  cmsWriteTag(profile, cmsSigProfileDescriptionTag, text);
  cmsMLUfree(text);
  const int saved = profile && cmsSaveProfileToFile(profile, path);
  cmsCloseProfile(profile);
  return saved ? 0 : 1;
}

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  /* Adobe RGB (1998): D65 white, its primaries and a gamma of 563/256. */
  const cmsCIExyY white = {0.3127, 0.3290, 1.0};
  const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
  cmsToneCurve *gamma = cmsBuildGamma(NULL, 563.0 / 256.0);
  cmsToneCurve *curves[3] = {gamma, gamma, gamma};
  const int failed = Save(cmsCreate_sRGBProfile(), "sRGB", argv[1], "srgb.icc") |
                     Save(cmsCreateRGBProfile(&white, &primaries, curves), "Adobe RGB (1998)", argv[1], "adobe-rgb.icc");
  cmsFreeToneCurve(gamma);
  return failed;
}
