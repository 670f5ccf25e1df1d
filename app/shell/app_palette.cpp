/*
 * Switches the application to Qt's Fusion style, with either a dark palette built here or Fusion's
 * own standard light palette, when asked for by name. Any other name leaves the desktop's style
 * and palette untouched.
 */
#include "app/shell/app_palette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace tessella::app {

namespace {

QPalette DarkPalette() {
  QPalette p;
  // Three colours serve most roles: window for windows, buttons and alternate rows, base for entry
  // fields and tooltips, and text for every foreground.
  const QColor window(0x2b, 0x2b, 0x2e), base(0x1e, 0x1e, 0x21), text(0xe6, 0xe6, 0xe6);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, QColor(0x6a, 0xa8, 0xff));
  p.setColor(QPalette::Midlight, QColor(0x3a, 0x3a, 0x3e));
  p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
  // Disabled foregrounds get a middle grey, so disabled controls stay readable but look different
  // from enabled ones on the dark background.
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  return p;
}

} // namespace

void ApplyRequestedPalette(const QString &name) {
  if (name != QLatin1String("dark") && name != QLatin1String("light"))
    return;
  // The style is set before the palette so that standardPalette below comes from Fusion rather
  // than from the desktop's style.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(name == QLatin1String("dark") ? DarkPalette()
                                                         : QApplication::style()->standardPalette());
}

} // namespace tessella::app
