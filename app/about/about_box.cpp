/*
 * Builds the About dialog from the form and the generated version values, then draws the author
 * picture and fixes the window's size. Each of the three link buttons builds its URL afresh on
 * every click and passes it to OpenUrl. OpenUrl defaults to the desktop's URL handler and can be
 * replaced before a click, so a link can be observed without opening anything.
 */
#include "app/about/about_box.h"

#include "app/about/version_info.h"
#include "app/shell/app_icons.h"
#include "app/shell/prepare_form.h"
#include "core/base/translate.h"
#include "ui_about_box.h"
#include "version.h"

#include <QDesktopServices>
#include <QPainter>
#include <QPainterPath>
#include <QUrlQuery>

namespace tessella::app {

namespace {

constexpr int kAuthorPictureSize = 52;
constexpr int kTitlePixelSize = 24;
const QSize kDesignedSize(314, 288);

// A head and shoulders in the palette's colours: the picture beside the title.
QPixmap AuthorPicture(const QPalette &palette) {
  const int s = kAuthorPictureSize;
  QPixmap pixmap(s, s);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(palette.color(QPalette::Highlight));
  p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
  QPainterPath figure;
  figure.addEllipse(QRectF(s * 0.34, s * 0.16, s * 0.32, s * 0.32));
  figure.addEllipse(QRectF(s * 0.18, s * 0.54, s * 0.64, s * 0.6));
  QPainterPath disc;
  disc.addEllipse(QRectF(1, 1, s - 2, s - 2));
  p.setBrush(palette.color(QPalette::HighlightedText));
  // Intersecting with the same disc trims the shoulders to the round outline: at s = 52 they run
  // from y 28.1 to 59.3, past the pixmap's bottom edge.
  p.drawPath(figure.intersected(disc));
  return pixmap;
}

} // namespace

QUrl WebSiteUrl() { return QUrl(QStringLiteral(TESSELLA_WEB_SITE)); }

QUrl SourceCodeUrl() { return QUrl(QStringLiteral(TESSELLA_SOURCE_PAGE)); }

QUrl MailUrl() {
  const TVersion version;
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(QStringLiteral(TESSELLA_MAIL_ADDRESS));
  QUrlQuery query;
  // The subject is the application title, a space and the file version, so each mail names the
  // build it concerns.
  query.addQueryItem(QStringLiteral("subject"),
                     ApplicationTitle() + QLatin1Char(' ') + version.FFileVersion);
  query.addQueryItem(QStringLiteral("body"), Tr("Hello,") + QStringLiteral("\n\n"));
  url.setQuery(query);
  return url;
}

TFormAbout::TFormAbout(QWidget *parent)
    : QDialog(parent), OpenUrl([](const QUrl &url) { QDesktopServices::openUrl(url); }),
      ui(new Ui::TFormAbout) {
  // setupUi must run before the connections and FormCreate, since both reach the widgets through
  // ui.
  ui->setupUi(this);
  connect(ui->btnVisitGoogleSite, &QPushButton::clicked, this,
          &TFormAbout::btnVisitGoogleSiteClick);
  connect(ui->btnVisitBitbucket, &QPushButton::clicked, this, &TFormAbout::btnVisitBitbucketClick);
  connect(ui->btnMailToMe, &QPushButton::clicked, this, &TFormAbout::btnMailToMeClick);
  connect(ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
  FormCreate();
}

TFormAbout::~TFormAbout() { delete ui; }

void TFormAbout::FormCreate() {
  PrepareForm(this);
  // The icon is rendered at the label's minimum width, so the form's layout decides the pixmap's
  // size.
  const int iconSize = ui->imgApp->minimumWidth();
  ui->imgApp->setPixmap(ProgramIcon().pixmap(iconSize, iconSize));
  ui->imgAuthor->setPixmap(AuthorPicture(palette()));
  QFont titleFont = ui->lblApplication->font();
  titleFont.setPixelSize(kTitlePixelSize);
  ui->lblApplication->setFont(titleFont);
  // The label takes the form's title before it gains the "About " prefix; the reverse order would
  // put the prefix in the large title as well.
  ui->lblApplication->setText(windowTitle());
  setWindowTitle(Tr("About ") + windowTitle());

  const TVersion version;
  ui->txtVerString->setText(version.FFileVersion);
  ui->txtAuthorString->setText(version.FCompanyName);
  ui->txtCopyString->setText(version.FLegalCopyright);
  ui->txtDateString->setText(version.FLastCompiledTime);

  // Hints name where each link button leads.
  ui->btnVisitGoogleSite->setToolTip(WebSiteUrl().toString());
  ui->btnVisitBitbucket->setToolTip(SourceCodeUrl().toString());
  ui->btnMailToMe->setToolTip(QStringLiteral(TESSELLA_MAIL_ADDRESS));

  // The designed size, or larger when a translation needs more room; never resized by hand.
  setFixedSize(sizeHint().expandedTo(kDesignedSize));
}

void TFormAbout::btnVisitGoogleSiteClick() { OpenUrl(WebSiteUrl()); }

void TFormAbout::btnVisitBitbucketClick() { OpenUrl(SourceCodeUrl()); }

void TFormAbout::btnMailToMeClick() { OpenUrl(MailUrl()); }

} // namespace tessella::app
