/*
 * Checks that the program's language follows the locale environment variables: which variables
 * select German, in what order the requested languages are collected, that format placeholders
 * survive translation, that the about box and its screen-reader names come out German, and that
 * Qt's own button texts follow the same choice. Each test sets variables through a TLocaleScope,
 * either fixed at construction or switched per case with Use. It then reads the outcome through
 * Tr, RequestedLanguages or the widgets' texts.
 */
#include "app/about/about_box.h"
#include "app/shell/qt_translations.h"
#include "core/base/translate.h"
#include "support/environment_scope.h"

#include <QLabel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace tessella::app {
namespace {

using testsupport::kGermanLocale;
using testsupport::TLocaleScope;

// LANGUAGE wins even when LANG or LC_ALL name the C.UTF-8 locale, and de_AT falls back to the de
// catalogue. An LC_ALL of plain C turns translation off even when LANGUAGE asks for German.
TEST(TranslationTest, TheUsualVariablesSelectGermanEvenWithoutAGeneratedLocale) {
  struct TCase {
    TLocaleScope::TEnvironment environment;
    bool german;
  };
  const TCase cases[] = {
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, true},
      {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de_DE:en"}}, true},
      {{{"LANGUAGE", "de"}}, true},                       // no locale asked for at all
      {{{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, true},
      {{{"LC_ALL", "de_DE.UTF-8"}}, true},
      {{{"LANG", "de_AT.UTF-8@euro"}}, true},             // de_AT falls back to de
      {{{"LANG", "C.UTF-8"}}, false},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, false}, // no French catalogue
      {{{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, false},     // C asks for the texts as written
  };
  // One scope, created with no variables, is reused for every row. SCOPED_TRACE(i) names the row
  // that failed.
  TLocaleScope locale({});
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    locale.Use(cases[i].environment);
    // "Untitled" serves as the probe word: it becomes "Unbenannt" only when the German catalogue
    // is active.
    EXPECT_EQ(Tr("Untitled").toStdString(), cases[i].german ? "Unbenannt" : "Untitled");
  }
}

TEST(TranslationTest, GermanTextsKeepTheirPlaceholders) {
  const TLocaleScope german(kGermanLocale);
  // printf-style %d and %s must come through the catalogue unchanged, since callers fill them in
  // after translating.
  EXPECT_EQ(Tr("Processed %d of %d.").toStdString(), "%d von %d verarbeitet.");
  EXPECT_EQ(Tr("File \"%s\" exists! Overwrite it?").toStdString(),
            "Die Datei „%s“ existiert bereits! Überschreiben?");
  // arg is applied after Tr, so the catalogue entry itself keeps %1 and %2 and only the translated
  // text is filled in.
  EXPECT_EQ(Tr("The frame would make a picture of %1 x %2 pixels").arg(3).arg(4).toStdString(),
            "Der Rahmen ergäbe ein Bild von 3 × 4 Pixeln");
  // A text with no catalogue entry comes back as it was given.
  EXPECT_EQ(Tr("No such text in the catalogue").toStdString(), "No such text in the catalogue");
}

TEST(TranslationTest, TheAboutBoxComesOutInGerman) {
  const TLocaleScope german(kGermanLocale);
  TFormAbout box;
  // Both lambdas look up children of the about box by object name. A missing name yields nullptr,
  // and the checks below would then dereference it.
  const auto label = [&](const char *name) {
    return box.findChild<QLabel *>(QLatin1String(name));
  };
  const auto button = [&](const char *name) {
    return box.findChild<QPushButton *>(QLatin1String(name));
  };
  EXPECT_EQ(box.windowTitle().toStdString(), "Über Tessella");
  EXPECT_EQ(label("txtAuthor")->text().toStdString(), "Autor:");
  EXPECT_EQ(label("txtDate")->text().toStdString(), "Datum:");
  EXPECT_EQ(button("btnVisitGoogleSite")->text().toStdString(), "Zur Website!");
  EXPECT_EQ(button("btnVisitBitbucket")->text().toStdString(), "Zum Quellcode!");
  EXPECT_EQ(button("btnMailToMe")->text().toStdString(), "Eine E-Mail schreiben!");
  EXPECT_EQ(button("btnOk")->text().toStdString(), "OK");
  // Screen readers hear German too.
  EXPECT_EQ(button("btnMailToMe")->accessibleName().toStdString(), "Eine E-Mail schreiben!");
  EXPECT_EQ(label("imgApp")->accessibleName().toStdString(), "Programmsymbol");
  EXPECT_EQ(label("txtDateString")->accessibleName().toStdString(), "Datum");
}

// LANGUAGE is a colon-separated list and is followed by LANG. LC_ALL on its own gives de_DE, with
// the codeset and the @euro modifier stripped. When LC_MESSAGES is set, LANG is not appended. A C
// locale asks for no language at all.
TEST(TranslationTest, TheLanguagesAskedForComeInTheirOrder) {
  const struct {
    TLocaleScope::TEnvironment Environment;
    QStringList Languages;
  } cases[] = {
      {{{"LANGUAGE", "de_AT:fr"}, {"LANG", "en_GB.UTF-8"}}, {"de_AT", "fr", "en_GB"}},
      {{{"LC_ALL", "de_DE.UTF-8@euro"}}, {"de_DE"}},
      {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"fr_FR"}},
      {{{"LANG", "C.UTF-8"}}, {}},
  };
  TLocaleScope locale({});
  for (const auto &c : cases) {
    locale.Use(c.Environment);
    EXPECT_EQ(RequestedLanguages(), c.Languages) << c.Languages.join(',').toStdString();
  }
}

// Qt's own words (the standard buttons of questions, its file and colour dialogs) follow the
// program's language.
TEST(TranslationTest, QtsOwnButtonsSpeakTheUsersLanguage) {
  // In the second case LANGUAGE=en outranks a German LANG, so Qt's button must read "&Yes".
  const struct {
    TLocaleScope::TEnvironment Environment;
    const char *Yes;
  } cases[] = {{kGermanLocale, "&Ja"}, {{{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, "&Yes"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Yes);
    const TLocaleScope locale(c.Environment);
    // InstallQtTranslations may return nullptr, which the check below allows for. Otherwise the
    // caller owns the translator, so it is removed from the application and deleted before the
    // next case.
    QTranslator *installed = InstallQtTranslations(*QCoreApplication::instance());
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text().toStdString(), c.Yes);
    if (installed) {
      QCoreApplication::removeTranslator(installed);
      delete installed;
    }
  }
}

} // namespace
} // namespace tessella::app
