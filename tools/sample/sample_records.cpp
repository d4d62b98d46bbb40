/*
 * Builds fixed-width sample records from a seeded generator and hands them out in blocks.
 * WriteRecords owns one generator and passes it by reference through MakeRecord to UserName and
 * Pick, so each draw moves the same state on. What a seed gives therefore also hangs on the order
 * of the draws and the lengths of the name tables.
 */
#include "sample_records.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "base/ascii_case.h"
#include "records/record_layout.h"

namespace velt::sample {

namespace {

constexpr std::array<std::string_view, 48> kSurnames = {
    "Smith",     "Johnson",  "Williams",  "Brown",      "Jones",    "Garcia",   "Miller",       "Davis",
    "Rodriguez", "Martinez", "Hernandez", "Lopez",      "Gonzalez", "Wilson",   "Anderson",     "Thomas",
    "Taylor",    "Moore",    "Jackson",   "Martin",     "Lee",      "Perez",    "Thompson",     "White",
    "Harris",    "Sanchez",  "Clark",     "Ramirez",    "Lewis",    "Robinson", "Walker",       "Young",
    "van Dijk",  "de Groot", "MacLeod",   "McAllister", "O'Brien",  "d'Arcy",   "van der Berg", "le Blanc",
    "Nguyen",    "Kowalski", "Schmidt",   "Rossi",      "Dubois",   "Yamamoto", "Okafor",       "Ivanova"};

constexpr std::array<std::string_view, 32> kGivenNames = {
    "James", "Mary",      "Robert",  "Patricia", "John",    "Jennifer", "Michael", "Linda",
    "David", "Elizabeth", "William", "Barbara",  "Richard", "Susan",    "Joseph",  "Jessica",
    "Anna",  "Pieter",    "Ian",     "Sean",     "Lena",    "Marie",    "Kenji",   "Chidi",
    "Olga",  "Tomasz",    "Giulia",  "Hans",     "Li",      "Ahmed",    "Priya",   "Carlos"};

constexpr std::array<std::string_view, 14> kNetworks = {
    "CORP-LAN", "Eng_Ring1", "sales-net", "LAB-NET-2", "FinanceWAN", "hq_backbone", "Ops-LAN",
    "Dev-Ring", "mktg-net",  "WAREHOUSE", "Branch_07", "[TEST]net",  "lab^ring",    "Annex-B"};

constexpr std::array<std::string_view, 14> kDepartments = {
    "Accounting", "Engineering", "Sales",      "Marketing",  "Legal",   "personnel", "R&D",
    "Shipping",   "Purchasing",  "IT Support", "Facilities", "Quality", "Cust_Svc",  "payroll"};

template <std::size_t N>
std::string_view Pick(SplitMix64& random, const std::array<std::string_view, N>& names) {
  return names[random.below(N)];
}

// Names as people type them into a user list: mostly "Surname, Given",
// some login names, some in capitals.
std::string UserName(SplitMix64& random) {
  // Two statements, because C++ leaves the order of operands in one expression open, and the order
  // decides which draw picks which name.
  const std::string_view surname = Pick(random, kSurnames);
  const std::string_view given = Pick(random, kGivenNames);
  // Of the twenty values, 0 to 11 give "Smith, James", 12 to 14 the dotted form, 15 and 16
  // "JSmith", and 17 to 19 the surname with an initial after it.
  const std::size_t form = random.below(20);
  if (form < 12) return std::string(surname) + ", " + std::string(given);
  if (form < 15) return AsciiLower(given) + "." + AsciiLower(surname);
  if (form < 17) return std::string(1, given[0]) + std::string(surname);
  return AsciiUpper(surname) + " " + std::string(1, given[0]);
}

// Puts `text` into the field's columns, cut to its width.
void Place(std::string& record, const RecordField& field, std::string_view text) {
  const auto width = static_cast<std::size_t>(field.width());
  // Columns count from 1, so column 1 is offset 0. As many characters go out as come in, which
  // keeps the record's length: in a field five wide "Accounting" becomes "Accou", and "R&D" leaves
  // two blanks.
  record.replace(static_cast<std::size_t>(field.first - 1), std::min(width, text.size()), text.substr(0, width));
}

}  // namespace

std::uint64_t SplitMix64::next() {
  // The step is odd, so the state runs through all 2^64 values before it repeats; the lines below
  // scramble only a copy.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::string MakeRecord(SplitMix64& random) {
  std::string record(kRecordWidth, ' ');
  char number[8];
  Place(record, kUserField, UserName(random));
  Place(record, kNetworkField, Pick(random, kNetworks));
  // The draw is at most 9999, so four digits and the null fit; 7 becomes "0007".
  std::snprintf(number, sizeof number, "%04zu", random.below(10000));
  Place(record, kCableField, number);
  std::snprintf(number, sizeof number, "%03zu", random.below(1000));
  Place(record, kPortField, number);
  Place(record, kDepartmentField, Pick(random, kDepartments));
  return record;
}

bool WriteRecords(std::size_t count, std::uint64_t seed, const std::function<bool(std::string_view)>& put) {
  SplitMix64 random(seed);
  std::string block;
  for (std::size_t i = 0; i < count; ++i) {
    block += MakeRecord(random);
    block += '\n';
    // Checked after a whole record, so no record is split between blocks and a block may run past
    // 64 KiB.
    if (block.size() >= (1 << 16)) {
      if (!put(block)) return false;
      block.clear();
    }
  }
  // A count of 0 returns true without calling put.
  return block.empty() || put(block);
}

}  // namespace velt::sample
