#pragma once

#include <QString>

namespace messenger {

/// The store as a whole: its five tables, their schema version, and the one account whose data they hold.
namespace Tables {

constexpr auto DATABASE = "zelvo";

/// Opens the database and brings the tables up to date: an installed version below the current one empties all
/// five, missing tables are made, and the current version is recorded.
bool setupProxies();

/// Opens and sets up the store for the messenger account `accountId`. When the tables hold another account's data
/// (or data of an account not recorded), all five are emptied first, so that no account sees another's.
bool openFor(const QString& accountId);

/// The account whose data the tables hold; empty when none is recorded.
QString owner();

/// What a log-out drops: messages, friends, groups and rooms. Pending invitations stay.
void clearDatabase();

} // namespace Tables
} // namespace messenger
