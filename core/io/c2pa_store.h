#pragma once
// C2PA manifest stores (Content Credentials) in encoded files: found where each format keeps
// them, described for reports, and written back when the user keeps them. The store is a JUMBF
// superbox (ISO/IEC 19566-5) whose description box has the type "c2pa"; a JPEG carries it in
// APP11 segments (ISO/IEC 18477-3 box format), a PNG in a caBX chunk, a WebP in a C2PA chunk,
// HEIF and AVIF in a top-level uuid box.
#include "core/io/image_format.h"
#include "core/raster/gp_image.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>

namespace tessella {

// The store the file carries; empty when it has none (or it is damaged beyond finding).
TC2paStore FindC2paStore(const QByteArray &file);

// The labels of the manifests in the store ("urn:uuid:..."), the active one last.
QStringList C2paManifestLabels(const QByteArray &jumbf);

// A short description for reports: the active manifest's label and the store's size.
QString C2paSummary(const TC2paStore &store);

// Whether files of the format can carry a store (JPEG, PNG, WebP, HEIF, AVIF).
bool CanCarryC2pa(IGPImageFormat format);

// The encoded JPEG, PNG, HEIF or AVIF file with the store written in (a JPEG's own segments
// when it came from one); other files unchanged. WebP's encoder writes its chunk itself.
QByteArray WithC2paStore(const QByteArray &encoded, const TC2paStore &store);

// The JUMBF box split into JPEG APP11 segments (marker and length included), each of at most
// 65535 bytes, numbered from 1, every one after the first repeating the box header.
QByteArray JumbfApp11Segments(const QByteArray &jumbf, uint16_t instance = 1);

} // namespace tessella
