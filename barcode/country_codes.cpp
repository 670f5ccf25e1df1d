/*
 * Maps EAN/UPC number prefixes to the country or use they are assigned to. A constant table of
 * two- and three-digit keys is copied once into an ordered map the first time CountryCodes is
 * called. LookupCountry then tries the caller's candidate keys in the order given and returns the
 * name of the first one present. Since both key lengths live in one map, the caller decides which
 * length wins by the order of its keys.
 */
#include "barcode/country_codes.h"

#include <array>

namespace tessella {

namespace {

// One row of the prefix table: Key is the whole prefix string of two or three digits, and a lookup
// matches it exactly, not as the start of a longer string.
struct TCountryCode {
  const char *Key;
  const char *Name;
};

// EAN/UPC prefixes and the country or use they stand for.
constexpr std::array<TCountryCode, 130> kCountryCodes{{
    {"00", "US / CANADA"},
    {"01", "US / CANADA"},
    {"02", "US / CANADA"},
    {"03", "US / CANADA"},
    {"04", "US / CANADA"},
    {"05", "US / CANADA"},
    {"06", "US / CANADA"},
    {"07", "US / CANADA"},
    {"08", "US / CANADA"},
    {"09", "US / CANADA"},
    {"10", "US / CANADA"},
    {"11", "US / CANADA"},
    {"12", "US / CANADA"},
    {"13", "US / CANADA"},
    {"20", "IN STORE"},
    {"21", "IN STORE"},
    {"22", "IN STORE"},
    {"23", "IN STORE"},
    {"24", "IN STORE"},
    {"25", "IN STORE"},
    {"26", "IN STORE"},
    {"27", "IN STORE"},
    {"28", "IN STORE"},
    {"29", "IN STORE"},
    {"30", "FRANCE"},
    {"31", "FRANCE"},
    {"32", "FRANCE"},
    {"33", "FRANCE"},
    {"34", "FRANCE"},
    {"35", "FRANCE"},
    {"36", "FRANCE"},
    {"37", "FRANCE"},
    {"40", "GERMANY"},
    {"41", "GERMANY"},
    {"42", "GERMANY"},
    {"43", "GERMANY"},
    {"44", "GERMANY"},
    {"45", "JAPAN"},
    {"46", "RUSSIAN FEDERATION"},
    {"49", "JAPAN (JAN-13)"},
    {"50", "UNITED KINGDOM"},
    {"54", "BELGIUM / LUXEMBOURG"},
    {"57", "DENMARK"},
    {"64", "FINLAND"},
    {"70", "NORWAY"},
    {"73", "SWEDEN"},
    {"76", "SWITZERLAND"},
    {"80", "ITALY"},
    {"81", "ITALY"},
    {"82", "ITALY"},
    {"83", "ITALY"},
    {"84", "SPAIN"},
    {"87", "NETHERLANDS"},
    {"90", "AUSTRIA"},
    {"91", "AUSTRIA"},
    {"93", "AUSTRALIA"},
    {"94", "NEW ZEALAND"},
    {"99", "COUPONS"},
    {"471", "TAIWAN"},
    {"474", "ESTONIA"},
    {"475", "LATVIA"},
    {"477", "LITHUANIA"},
    {"479", "SRI LANKA"},
    {"480", "PHILIPPINES"},
    {"482", "UKRAINE"},
    {"484", "MOLDOVA"},
    {"485", "ARMENIA"},
    {"486", "GEORGIA"},
    {"487", "KAZAKHSTAN"},
    {"489", "HONG KONG"},
    {"520", "GREECE"},
    {"528", "LEBANON"},
    {"529", "CYPRUS"},
    {"531", "MACEDONIA"},
    {"535", "MALTA"},
    {"539", "IRELAND"},
    {"560", "PORTUGAL"},
    {"569", "ICELAND"},
    {"590", "POLAND"},
    {"594", "ROMANIA"},
    {"599", "HUNGARY"},
    {"600", "SOUTH AFRICA"},
    {"601", "SOUTH AFRICA"},
    {"609", "MAURITIUS"},
    {"611", "MOROCCO"},
    {"613", "ALGERIA"},
    {"619", "TUNISIA"},
    {"622", "EGYPT"},
    {"625", "JORDAN"},
    {"626", "IRAN"},
    {"690", "CHINA"},
    {"691", "CHINA"},
    {"692", "CHINA"},
    {"729", "ISRAEL"},
    {"740", "GUATEMALA"},
    {"741", "EL SALVADOR"},
    {"742", "HONDURAS"},
    {"743", "NICARAGUA"},
    {"744", "COSTA RICA"},
    {"746", "DOMINICAN REPUBLIC"},
    {"750", "MEXICO"},
    {"759", "VENEZUELA"},
    {"770", "COLOMBIA"},
    {"773", "URUGUAY"},
    {"775", "PERU"},
    {"777", "BOLIVIA"},
    {"779", "ARGENTINA"},
    {"780", "CHILE"},
    {"784", "PARAGUAY"},
    {"785", "PERU"},
    {"786", "ECUADOR"},
    {"789", "BRAZIL"},
    {"850", "CUBA"},
    {"858", "SLOVAKIA"},
    {"859", "CZECH REPUBLIC"},
    {"860", "YUGLOSLAVIA"},
    {"869", "TURKEY"},
    {"880", "SOUTH KOREA"},
    {"885", "THAILAND"},
    {"888", "SINGAPORE"},
    {"890", "INDIA"},
    {"893", "VIETNAM"},
    {"899", "INDONESIA"},
    {"955", "MALAYSIA"},
    {"977", "INTERNATIONAL STANDARD SERIAL NUMBER FOR PERIODICALS (ISSN)"},
    {"978", "INTERNATIONAL STANDARD BOOK NUMBERING (ISBN)"},
    {"979", "INTERNATIONAL STANDARD MUSIC NUMBER (ISMN)"},
    {"980", "REFUND RECEIPTS"},
    {"981", "COMMON CURRENCY COUPONS"},
    {"982", "COMMON CURRENCY COUPONS"},
}};

} // namespace

// The lambda runs only on the first call, and the language makes that one-time initialisation of a
// function-local static thread-safe. emplace keeps the first row if a key were ever repeated.
const std::map<QString, QString> &CountryCodes() {
  static const std::map<QString, QString> table = [] {
    std::map<QString, QString> map;
    for (const TCountryCode &row : kCountryCodes)
      map.emplace(QString::fromLatin1(row.Key), QString::fromLatin1(row.Name));
    return map;
  }();
  return table;
}

// Each key is an exact map lookup, so the earliest key that hits wins. For example, keys {"500",
// "50"} miss on "500" and return "UNITED KINGDOM" for "50", while {"471", "47"} returns "TAIWAN"
// without looking at "47".
std::optional<QString> LookupCountry(std::initializer_list<QString> keys) {
  const std::map<QString, QString> &table = CountryCodes();
  for (const QString &key : keys)
    if (auto it = table.find(key); it != table.end())
      return it->second;
  // Reached when no key matches, and also when the list is empty.
  return std::nullopt;
}

} // namespace tessella
