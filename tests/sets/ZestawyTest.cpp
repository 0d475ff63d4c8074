#include "sets/Zestawy.h"

#include <QSqlField>
#include <gtest/gtest.h>

using namespace imagomet::sets;

namespace {
QSqlRecord zestaw(int id, const QString &nazwa) {
  QSqlRecord r;
  r.append(QSqlField("ID", QMetaType(QMetaType::Int)));
  r.append(QSqlField("Nazwa", QMetaType(QMetaType::QString)));
  r.setValue("ID", id);
  r.setValue("Nazwa", nazwa);
  return r;
}
} // namespace

TEST(Zestawy, ListEntriesCarryTheIdOnlyWithoutSpc) {
  const QVector<QSqlRecord> z{zestaw(4, "Wałek"), zestaw(11, "Tuleja")};
  EXPECT_EQ(WpisyListyZestawow(z, true), (QStringList{"1. Wałek", "2. Tuleja"}));
  EXPECT_EQ(WpisyListyZestawow(z, false), (QStringList{"1. Wałek/4", "2. Tuleja/11"}));
  EXPECT_TRUE(WpisyListyZestawow({}, true).isEmpty());
}

TEST(Zestawy, RememberedEntryOrTheLast) {
  EXPECT_EQ(WpisDoWybrania(2, 5), 2);
  EXPECT_EQ(WpisDoWybrania(2, 2), 1);
  EXPECT_EQ(WpisDoWybrania(0, 0), -1);
}
