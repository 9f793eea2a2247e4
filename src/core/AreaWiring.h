#pragma once

namespace core {

/// Gives the catalogue the login, pay confirmation and video purchase dialogs of the account and billing areas,
/// which it cannot include itself.
void provideCatalogueDialogs();

} // namespace core
