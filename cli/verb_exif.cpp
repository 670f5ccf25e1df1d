// tessella-cli exif FILE: the EXIF tags of an image as the macros see them.
#include "cli/cli_args.h"
#include "cli/cli_verb.h"
#include "cli/escaped_text.h"
#include "core/base/errors.h"
#include "core/io/c2pa_store.h"
#include "core/io/image_load.h"
#include "core/io/image_metadata.h"
#include "macros/exif_capture.h"
#include "macros/exif_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace tessella::cli {

namespace {

const QString kUsage = QStringLiteral("exif [--json] FILE");

// The only option; without it each tag is printed as a tab-separated line at once, with it the
// entries are gathered and printed as one array at the end.
const QList<TOptionDecl> kOptions = {
    {"json", false, false, {}, {},
     "prints a JSON array of {tag, name, value} objects (values unescaped); C2PA Content Credentials as an object "
     "named \"c2pa\" with its manifests and size",
     "TAG<TAB>NAME<TAB>TEXT lines, a \"-<TAB>c2pa<TAB>...\" line for Content Credentials"},
};

// The tag's name as the metadata library calls it ("Model", "DateTimeOriginal"); its number
// when the photo's item carries no name.
QString TagName(const TGPImage &image, uint32_t tag) {
  const TPropertyItem *item = image.GetPropertyItem(tag);
  if (!item || item->ExivKey.empty())
    return QString::number(tag);
  const QString key = QString::fromStdString(item->ExivKey);
  // Keeps the text after the last dot: "Exif.Photo.DateTimeOriginal" gives "DateTimeOriginal"; a
  // key without a dot stays whole, since lastIndexOf gives -1 and mid(0) is the full key.
  return key.mid(key.lastIndexOf(QLatin1Char('.')) + 1);
}

int RunExif(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  parsed.RequirePositional(1, 1, kUsage);
  const QString path = parsed.Positional()[0];
  const IGPImage image = LoadImageFile(path);
  if (!image)
    throw ETessellaError(QStringLiteral("cannot find \"%1\"").arg(path).toStdString());
  TExifStore store;
  CaptureExif(image, &store);
  QJsonArray tags;
  // Values come from the store CaptureExif filled, in the order ExifValues yields them.
  for (const auto &[tag, text] : store.ExifValues()) {
    const QString name = TagName(*image, tag);
    if (parsed.Has("json"))
      tags.append(QJsonObject{{"tag", qint64(tag)}, {"name", name}, {"value", text}});
    else
      std::printf("%u\t%s\t%s\n", tag, qPrintable(name), EscapedText(text).toUtf8().constData());
  }
  // Content Credentials add one entry after the tags: in JSON a null tag with the manifest labels
  // and byte count, in text a line with "-" as its tag.
  if (!image->C2pa.IsEmpty()) {
    const QString summary = C2paSummary(image->C2pa);
    if (parsed.Has("json"))
      tags.append(QJsonObject{{"tag", QJsonValue()},
                              {"name", "c2pa"},
                              {"value", summary},
                              {"manifests", QJsonArray::fromStringList(C2paManifestLabels(image->C2pa.Jumbf))},
                              {"bytes", qint64(image->C2pa.Jumbf.size())}});
    else
      std::printf("-\tc2pa\t%s\n", EscapedText(summary).toUtf8().constData());
  }
  // Only the JSON mode prints here; text lines were already written in the loop.
  if (parsed.Has("json"))
    std::printf("%s\n", QJsonDocument(tags).toJson(QJsonDocument::Indented).constData());
  return kExitOk;
}

const TCliVerbRegistrar kRegistrar{{"exif", "[--json] FILE",
                                    "prints the EXIF tags of an image as the macros see them, one "
                                    "\"TAG<TAB>NAME<TAB>TEXT\" line each (control characters escaped)",
                                    RunExif, kOptions, "--json photo.jpg"}};

} // namespace

} // namespace tessella::cli
