// The English translation of the core: every entry finished and true to its source's
// placeholders and line breaks, and the stability findings and run-rule sentences in the
// language installed at the time they are made (Polish without a translation).
#include "FixturySPC.h"
#include "TlumaczenieRdzenia.h"
#include "spc/RegulyPrzebiegu.h"
#include "spc/Stabilnosc.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>

using namespace imagomet::spc;

namespace {

// One message of a .ts file: its context name, source, translation, and whether the translation
// element carried any type attribute.
struct Wpis {
  QString kontekst, zrodlo, tlumaczenie;
  bool niedokonczony = false;
};

// The entries of a .ts file; a line break stored as <byte value="xd"/> becomes '\r'.
std::vector<Wpis> Wpisy(const QString &plik) {
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  std::vector<Wpis> w;
  QString kontekst;
  // Points to the text being collected. It is null outside source and translation, so character
  // data elsewhere is ignored.
  QString *tekst = nullptr;
  QXmlStreamReader x(&f);
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement()) {
      const auto n = x.name();
      // A name element sets the context for every message that follows until the next name
      // element.
      if (n == u"name")
        kontekst = x.readElementText();
      else if (n == u"message")
        w.push_back({kontekst, {}, {}, false});
      else if (n == u"source" && !w.empty())
        tekst = &w.back().zrodlo;
      else if (n == u"translation" && !w.empty()) {
        tekst = &w.back().tlumaczenie;
        // Any type value counts as unfinished, not only "unfinished".
        w.back().niedokonczony = !x.attributes().value(QLatin1String("type")).isEmpty();
      } else if (n == u"byte" && tekst)
        *tekst += QChar(x.attributes().value(QLatin1String("value")).toString().toUInt(nullptr, 16));
    } else if (x.isCharacters() && tekst) {
      *tekst += x.text();
    } else if (x.isEndElement() && (x.name() == u"source" || x.name() == u"translation")) {
      tekst = nullptr;
    }
  }
  // A parse error fails the test. An unopened file returns an empty list, which the caller's
  // ASSERT rejects.
  EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
  return w;
}

// Single-digit placeholders, sorted and deduplicated, so order and repetition do not matter; "%10"
// would count as "%1".
QStringList Znaczniki(const QString &t) {
  QStringList z;
  for (const auto &m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(t))
    z << m.captured();
  z.sort();
  z.removeDuplicates();
  return z;
}

// Twelve samples: nine above the centre line, the newest mean beyond the control limit.
ParametrOceny Czop() {
  ParametrOceny p;
  p.Nazwa = QStringLiteral("Czop");
  WierszSetapSPC setap;
  setap.ID = 5;
  setap.TypKarty = 0;
  setap.Gestosc = 12;
  p.setap = setap;
  // Samples 1–2 at 9.5, 3–11 at 10.5 and 12 at 13.5, as the Rule 1 (sample 12) and Rule 2 (samples
  // 3–12) sentences expect.
  for (int i = 0; i < 12; ++i)
    p.wiersze.push_back(test::WierszSredniej(i < 2    ? 9.5f
                                             : i < 11 ? 10.5f
                                                      : 13.5f,
                                             13.0f, 7.0f, 10.0f));
  return p;
}

WynikOceny Ocena(const ParametrOceny &p) {
  WyborRegul reguly{};
  // Only the first two run rules are chosen, with default settings and tables.
  reguly[0] = reguly[1] = true;
  return OcenaStabilnosci(std::span(&p, 1), WierszUstawienSPC(), TabliceSPC(), reguly);
}

} // namespace

TEST(TlumaczenieRdzenia, EveryEntryIsFinishedAndKeepsPlaceholdersAndLineBreaks) {
  const auto wpisy = Wpisy(QStringLiteral(IMAGOMET_RDZEN_TS));
  ASSERT_FALSE(wpisy.empty());
  for (const Wpis &w : wpisy) {
    const std::string gdzie = (w.kontekst + QStringLiteral(": ") + w.zrodlo).toStdString();
    EXPECT_FALSE(w.niedokonczony) << gdzie;
    EXPECT_FALSE(w.tlumaczenie.trimmed().isEmpty()) << gdzie;
    EXPECT_EQ(Znaczniki(w.tlumaczenie), Znaczniki(w.zrodlo)) << gdzie;
    // Counting '\r' checks that line breaks survive translation.
    EXPECT_EQ(w.tlumaczenie.count(QLatin1Char('\r')), w.zrodlo.count(QLatin1Char('\r'))) << gdzie;
  }
}

TEST(TlumaczenieRdzenia, FindingsAndRuleSentencesSpeakTheInstalledLanguage) {
  const ParametrOceny p = Czop();
  const QString polski = "Czop : \r\n\tŚrednia poza liniami kontrolnymi (3s)."
                         "\r\n\tReguła 1: punkt poza liniami kontrolnymi (3 sigma) (próbka 12)."
                         "\r\n\tReguła 2: dziewięć kolejnych punktów po jednej stronie linii "
                         "centralnej (próbki 3–12).\r\n";
  EXPECT_EQ(Ocena(p).raport, polski);
  {
    // The block scope removes the translator at its end, so the last checks see Polish again.
    imagomet::test::AngielskiRdzen en;
    ASSERT_TRUE(en.zaladowano()) << IMAGOMET_RDZEN_QM;
    EXPECT_EQ(Ocena(p).raport,
              "Czop : \r\n\tMean beyond the control limits (3s)."
              "\r\n\tRule 1: one point beyond the control limits (3 sigma) (sample 12)."
              "\r\n\tRule 2: nine points in a row on one side of the centre line (samples "
              "3–12).\r\n");
    // A constant made before any translation was installed follows it too.
    EXPECT_EQ(WynikOceny().tekst(), "No signals found that could point to an unstable process.");
    EXPECT_EQ(OpisReguly(3), "Rule 3: six points in a row steadily increasing or decreasing");
  }
  EXPECT_EQ(Ocena(p).raport, polski);
  EXPECT_EQ(WynikOceny().tekst(),
            "Nie stwierdzono sygnałów mogących świadczyć o niestabilności procesów.");
}
