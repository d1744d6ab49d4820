#include "cli/cli_args.h"

#include <cstdio>

std::optional<std::string> SCliArgs::Option(const std::string& name) const {
  auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

bool ParseCliArgs(const std::vector<std::string>& args, const std::set<std::string>& withValue,
                  const std::set<std::string>& flagNames, SCliArgs* out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      std::string name = a.substr(2);
      if (name == "format" || withValue.count(name)) {
        if (i + 1 >= args.size()) {
          UsageError("option --" + name + " needs a value");
          return false;
        }
        out->options[name] = args[++i];
      } else if (flagNames.count(name)) {
        out->flags.insert(name);
      } else {
        UsageError("unknown option " + a);
        return false;
      }
    } else if (a == "-o" && withValue.count("o")) {
      if (i + 1 >= args.size()) {
        UsageError("option -o needs a value");
        return false;
      }
      out->options["o"] = args[++i];
    } else {
      out->positional.push_back(a);
    }
  }
  if (auto f = out->Option("format")) {
    if (*f == "text") out->format = EFormat::kText;
    else if (*f == "csv") out->format = EFormat::kCsv;
    else if (*f == "json") out->format = EFormat::kJson;
    else {
      UsageError("--format takes text, csv or json");
      return false;
    }
  }
  return true;
}

int UsageError(const std::string& text) {
  std::fprintf(stderr, "orvanel-cli: %s\n", text.c_str());
  return kExitUsage;
}

int DataError(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return kExitData;
}

std::string JsonEscape(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

const char* const kAmountKeys[kNutrientCount] = {
    "weight", "energy", "protein", "carbohydrate", "total_fat",
    "cholesterol", "sodium", "fiber", "potassium", "calcium",
};

std::string AmountsJson(const CNutrients& amounts) {
  std::string out = "{";
  for (int i = 0; i < kNutrientCount; ++i) {
    if (i > 0) out += ", ";
    out += std::string("\"") + kAmountKeys[i] + "\": " + std::to_string(amounts[i]);
  }
  return out + "}";
}
