#include "app/about/about_box.h"
#include "app/shell/prepare_form.h"
#include "version.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace tessella::app {
namespace {

// findChild returns null when no label has that object name. Callers that use the result directly,
// such as font(), assume the label exists.
QLabel *Label(const TFormAbout &box, const char *name) {
  return box.findChild<QLabel *>(QLatin1String(name));
}

// A missing label yields the text "<missing name>", so the failing expectation shows which label
// was absent instead of crashing.
std::string LabelText(const TFormAbout &box, const char *name) {
  const QLabel *label = Label(box, name);
  return label ? label->text().toStdString() : std::string("<missing ") + name + ">";
}

QPushButton *Button(const TFormAbout &box, const char *name) {
  return box.findChild<QPushButton *>(QLatin1String(name));
}

TEST(AboutBox, ShowsTitleVersionMakerCopyrightAndBuildTime) {
  TFormAbout box;
  const std::string title = ApplicationTitle().toStdString();
  EXPECT_EQ(box.windowTitle().toStdString(), "About " + title);
  EXPECT_EQ(LabelText(box, "lblApplication"), title);
  EXPECT_EQ(Label(box, "lblApplication")->font().pixelSize(), 24);

  EXPECT_EQ(LabelText(box, "txtVerString"), TESSELLA_VERSION);
  EXPECT_EQ(LabelText(box, "txtAuthorString"), TESSELLA_MAKER);
  EXPECT_EQ(LabelText(box, "txtCopyString"), TESSELLA_COPYRIGHT);
  EXPECT_NE(LabelText(box, "txtCopyString").find(TESSELLA_MAKER), std::string::npos);
  // The build time must be exactly "yyyy-MM-dd hh:mm:ss", anchored at both ends.
  const QRegularExpression dateTime(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
  EXPECT_TRUE(dateTime.match(Label(box, "txtDateString")->text()).hasMatch())
      << LabelText(box, "txtDateString");
  // A bitwise test, since the alignment may also carry a vertical flag.
  for (const char *name : {"txtVerString", "txtAuthorString", "txtCopyString", "txtDateString"})
    EXPECT_TRUE(Label(box, name)->alignment() & Qt::AlignRight) << name;

  const QLabel *icon = Label(box, "imgApp");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->parentWidget()->objectName().toStdString(), "pnlAppIcon");
  EXPECT_FALSE(icon->pixmap().isNull());
  EXPECT_EQ(Label(box, "imgAuthor")->pixmap().size(), QSize(52, 52));
}

TEST(AboutBox, KeepsAtLeastItsDesignedSizeAndNamesEveryControl) {
  TFormAbout box;
  // Equal minimum and maximum sizes mean the user cannot resize the box.
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_GE(box.width(), 314);
  EXPECT_GE(box.height(), 288);
  // Every child widget must carry a non-empty accessible name, not only the controls a user
  // operates.
  for (QWidget *widget : box.findChildren<QWidget *>()) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
  }
}

TEST(AboutBox, LinkButtonsHandOverTheirTargets) {
  const struct {
    const char *button;
    const char *expected;
  } cases[] = {
      {"btnVisitGoogleSite", TESSELLA_WEB_SITE},
      {"btnVisitBitbucket", TESSELLA_SOURCE_PAGE},
  };
  // A fresh box and URL list for each case keeps one button's click out of the next case's check.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.button);
    TFormAbout box;
    QList<QUrl> opened;
    // Replacing OpenUrl captures the URL instead of starting a browser.
    box.OpenUrl = [&](const QUrl &url) { opened.append(url); };
    QTest::mouseClick(Button(box, c.button), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().toString().toStdString(), c.expected);
    EXPECT_TRUE(opened.front().isValid());
    EXPECT_TRUE(opened.front().scheme().startsWith(QStringLiteral("http")));
  }
  EXPECT_NE(WebSiteUrl(), SourceCodeUrl());
}

TEST(AboutBox, MailButtonStartsAMailWithSubjectAndBody) {
  TFormAbout box;
  QList<QUrl> opened;
  box.OpenUrl = [&](const QUrl &url) { opened.append(url); };
  QTest::mouseClick(Button(box, "btnMailToMe"), Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1);
  const QUrl mail = opened.front();
  EXPECT_EQ(mail.scheme().toStdString(), "mailto");
  EXPECT_EQ(mail.path().toStdString(), TESSELLA_MAIL_ADDRESS);
  // FullyDecoded compares the subject and body as text, with percent-encoding removed.
  const QUrlQuery query(mail);
  EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded).toStdString(),
            ApplicationTitle().toStdString() + " " + TESSELLA_VERSION);
  EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).toStdString(),
            "Hello,\n\n");
  // What the mail program receives decodes to the same mail.
  EXPECT_EQ(QUrl(QString::fromLatin1(mail.toEncoded())), mail);
}

// The box is opened non-modally over a shown parent and waited on until exposed, so that the key
// event reaches it.
TEST(AboutBox, OkAndEnterClose) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Enter" : "click");
    QWidget parent;
    TFormAbout box(&parent);
    QList<QUrl> opened;
    box.OpenUrl = [&](const QUrl &url) { opened.append(url); };
    parent.show();
    box.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    if (byKey)
      QTest::keyClick(&box, Qt::Key_Return);
    else
      QTest::mouseClick(Button(box, "btnOk"), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
    // Closing must not pass any URL to OpenUrl.
    EXPECT_TRUE(opened.isEmpty());
  }
}

} // namespace
} // namespace tessella::app
