#pragma once
#include <gtest/gtest.h>

#include <string>

namespace orvanel::test {

// An empty want means no text at all; any other want must occur in the text.
inline void ExpectHolds(const std::string& text, const std::string& want,
                        const std::string& label) {
  if (want.empty())
    EXPECT_EQ(text, "") << label;
  else
    EXPECT_NE(text.find(want), std::string::npos) << label << "\n" << text;
}

}  // namespace orvanel::test
