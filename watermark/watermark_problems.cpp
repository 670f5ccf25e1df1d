/*
 * Finds settings that keep a watermark from drawing, without needing a photo.
 * WatermarkDrawProblems checks the enabled image elements and then the enabled text elements,
 * adding one translated message per problem. WatermarkPictureProblems looks up each enabled image
 * element's picture. WatermarkProblems joins both lists, draw problems first. Disabled elements
 * are never checked.
 */
#include "watermark/watermark_problems.h"

#include "core/base/translate.h"
#include "core/raster/drawing.h"

namespace tessella {

namespace {

// Random placement adds an opacity of its own, so only there an opacity of 0 may still show.
bool Invisible(const TWaterMarkPlacement &element) { return element.Opaque <= 0 && element.Location != ptRandom; }

bool HasNoColour(const TWaterMarkText &text) {
  // An outline or a shadow counts as colour only with both a colour and a positive width. A red
  // outline of width 0 draws nothing.
  return text.FG == kColorNone && text.BG == kColorNone && (text.Outline == kColorNone || text.OutlineW <= 0) &&
         (text.Shadow == kColorNone || text.ShadowW <= 0);
}

// Text holding a closing widget tag, in any letter case, is exempt from the colour check.
bool IsWidget(const TWaterMarkText &text) { return text.Text.contains(QLatin1String("</widget>"), Qt::CaseInsensitive); }

void AddTextProblems(const TWaterMarkText &text, int index, QStringList &problems) {
  // The colour check runs only for non-empty text, so each element gets at most one of these two
  // messages.
  if (text.Text.isEmpty())
    problems << Tr("Text element %1 has no text; it draws nothing.").arg(index);
  else if (!IsWidget(text) && HasNoColour(text))
    problems << Tr("Text element %1 has no fill, outline, shadow or background colour; it draws nothing.").arg(index);
  if (Invisible(text))
    problems << Tr("Text element %1 has opacity 0; it draws nothing.").arg(index);
  // A missing font is reported even when the element already draws nothing for another reason.
  if (!FontFamilyExists(text.Family))
    problems << Tr("The font \"%1\" of text element %2 is not installed; a substitute font draws the text.")
                    .arg(text.Family)
                    .arg(index);
}

void AddImageProblems(const TWaterMarkImage &image, int index, QStringList &problems) {
  // A name made only of spaces counts as no name.
  if (image.Image.trimmed().isEmpty())
    problems << Tr("Image element %1 names no picture; it draws nothing.").arg(index);
  if (Invisible(image))
    problems << Tr("Image element %1 has opacity 0; it draws nothing.").arg(index);
}

} // namespace

QStringList WatermarkDrawProblems(const TWaterMarkItem &watermark) {
  QStringList problems;
  bool anyEnabled = false;
  // Each element is named by its index in its own list, so image 0 and text 0 may both appear.
  for (size_t i = 0; i < watermark.Images.size(); ++i)
    if (watermark.Images[i]->Enabled) {
      anyEnabled = true;
      AddImageProblems(*watermark.Images[i], int(i), problems);
    }
  for (size_t i = 0; i < watermark.Texts.size(); ++i)
    if (watermark.Texts[i]->Enabled) {
      anyEnabled = true;
      AddTextProblems(*watermark.Texts[i], int(i), problems);
    }
  if (!anyEnabled)
    problems.prepend(Tr("No text or image element is enabled; the watermark draws nothing."));
  return problems;
}

QStringList WatermarkPictureProblems(const TWaterMarkItem &watermark, TPictureLookup lookup,
                                     const QString &sourcePath, const QString &imageFolder) {
  QStringList problems;
  for (const auto &image : watermark.Images)
    if (image->Enabled && !image->Image.trimmed().isEmpty() &&
        FindElementPicture(image->Image, lookup, sourcePath, imageFolder).isEmpty())
      problems << MissingPictureWarning(image->Image);
  return problems;
}

QStringList WatermarkProblems(const TWaterMarkItem &watermark, TPictureLookup lookup, const QString &sourcePath,
                              const QString &imageFolder) {
  // The draw problems come before the picture problems.
  return WatermarkDrawProblems(watermark) + WatermarkPictureProblems(watermark, lookup, sourcePath, imageFolder);
}

} // namespace tessella
