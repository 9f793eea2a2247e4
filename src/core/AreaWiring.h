#pragma once

namespace core {

class MainControllerView;

/// Gives the catalogue the login, pay confirmation and video purchase dialogs of the account and billing areas,
/// which it cannot include itself.
void provideCatalogueDialogs();

/// Rebuilds the user menu and resets the public chat of `view` when an account page says they are stale, for as
/// long as `view` lives.
void followAccountPages(MainControllerView& view);

} // namespace core
