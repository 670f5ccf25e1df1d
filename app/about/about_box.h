#pragma once
// The About box: the program's icon, title, version, maker, copyright and build date, and three
// buttons that open the product's web site, its source code page and a new mail to the makers.
#include <QDialog>
#include <QUrl>
#include <functional>

namespace Ui {
class TFormAbout;
}

namespace tessella::app {

// Where the three link buttons lead.
QUrl WebSiteUrl();
QUrl SourceCodeUrl();
QUrl MailUrl(); // mailto: with a subject and a short body

class TFormAbout : public QDialog {
  Q_OBJECT
public:
  explicit TFormAbout(QWidget *parent = nullptr);
  ~TFormAbout() override;

  // Hands a link to the desktop's default program; tests replace it to see the link.
  std::function<void(const QUrl &)> OpenUrl;

private:
  void FormCreate();
  void btnVisitGoogleSiteClick();
  void btnVisitBitbucketClick();
  void btnMailToMeClick();

  Ui::TFormAbout *ui;
};

} // namespace tessella::app
