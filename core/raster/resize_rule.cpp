/*
 * Turns a resize rule into the size it gives a picture, and converts rules to and from the text
 * the settings keep. ResizedSize gets one scale factor from RuleScale and applies it to both
 * sides, so the aspect holds. ParseResizeRule reads the form ResizeRuleText writes, so a rule with
 * sides in range reads back unchanged.
 */
#include "core/raster/resize_rule.h"

#include "core/raster/gp_image.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace tessella {

namespace {

// The scale factor the rule asks for; 1 when it asks for none.
double RuleScale(QSize upright, const TResizeRule &rule) {
  const double w = upright.width(), h = upright.height();
  switch (rule.Kind) {
  case TResizeRule::TKind::Fit:
    // The smaller ratio keeps both sides inside the box: 4000x3000 into 1600x1600 gives min(0.4,
    // 0.533) = 0.4.
    return std::min(rule.Width / w, rule.Height / h);
  case TResizeRule::TKind::LongEdge:
    return rule.Width / std::max(w, h);
  case TResizeRule::TKind::ShortEdge:
    return rule.Width / std::min(w, h);
  case TResizeRule::TKind::None:
    break;
  }
  return 1;
}

} // namespace

QSize ResizedSize(QSize upright, const TResizeRule &rule) {
  if (!rule.IsSet() || upright.isEmpty())
    return upright;
  const double scale = RuleScale(upright, rule);
  // A scale of 1 or more would keep or enlarge the picture, so without Enlarge the picture keeps
  // its own size.
  if (scale >= 1 && !rule.Enlarge)
    return upright;
  // For example, 4000x10 at "long 100" scales by 0.025, so the height of 0.25 rounds to 0 and is
  // raised to 1.
  const auto side = [scale](int length) { return std::max(1, int(std::lround(length * scale))); };
  return {side(upright.width()), side(upright.height())};
}

QString ResizeRuleText(const TResizeRule &rule) {
  QString text;
  switch (rule.Kind) {
  case TResizeRule::TKind::None:
    return text;
  case TResizeRule::TKind::Fit:
    text = QStringLiteral("fit %1x%2").arg(rule.Width).arg(rule.Height);
    break;
  case TResizeRule::TKind::LongEdge:
    text = QStringLiteral("long %1").arg(rule.Width);
    break;
  case TResizeRule::TKind::ShortEdge:
    text = QStringLiteral("short %1").arg(rule.Width);
    break;
  }
  return rule.Enlarge ? text + QStringLiteral(" enlarge") : text;
}

std::optional<TResizeRule> ParseResizeRule(const QString &text) {
  // Blank text means no rule, which is not the same as nullopt for text that cannot be read.
  if (text.trimmed().isEmpty())
    return TResizeRule{};
  // Groups 1 and 2 are the box, 3 the edge word, 4 its length and 5 the enlarge suffix; five
  // digits at most, so toInt cannot overflow.
  static const QRegularExpression form(
      QStringLiteral("^\\s*(?:fit\\s+(\\d{1,5})\\s*x\\s*(\\d{1,5})|(long|short)\\s+(\\d{1,5}))(\\s+enlarge)?\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = form.match(text);
  if (!match.hasMatch())
    return std::nullopt;
  TResizeRule rule;
  rule.Enlarge = match.hasCaptured(5);
  if (match.hasCaptured(1)) {
    rule.Kind = TResizeRule::TKind::Fit;
    rule.Width = match.captured(1).toInt();
    rule.Height = match.captured(2).toInt();
  } else {
    // The pattern matches case-insensitively, so "LONG" must count as long here too.
    rule.Kind = match.captured(3).compare(QLatin1String("long"), Qt::CaseInsensitive) == 0 ? TResizeRule::TKind::LongEdge
                                                                                          : TResizeRule::TKind::ShortEdge;
    rule.Width = match.captured(4).toInt();
  }
  const auto valid = [](int side) { return side >= 1 && side <= kMaxImageSide; };
  // Edge rules leave Height at 0, so only Fit checks it; "long 0" and sides above kMaxImageSide
  // are refused.
  if (!valid(rule.Width) || (rule.Kind == TResizeRule::TKind::Fit && !valid(rule.Height)))
    return std::nullopt;
  return rule;
}

} // namespace tessella
