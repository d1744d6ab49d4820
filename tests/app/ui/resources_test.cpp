#include <gtest/gtest.h>

#include <QFile>

TEST(Resources, PicturesAreCompiledIn) {
  QFile f(QStringLiteral(":/pictures/orvanel.svg"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("<svg"));
}
