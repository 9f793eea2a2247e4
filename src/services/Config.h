#pragma once

#include <QString>

namespace services {

/// Where the servers are, and the switches of this edition. Start-up and the start answer are the only writers.
/// The hosts are settings of the build, each overridden by an environment variable of the same name.
struct Config {
    static inline QString TUTORIAL_PATH;
    static inline QString GLOBAL_PATH;
    static inline QString BASE_PATH;
    static inline QString BASE_PACKAGE;
    static inline QString TEST_PACKAGE;
    static inline QString CHAT_PATH;
    static inline QString ADS_SERVER;
    static inline QString BROADCAST_SERVER;
    static inline QString TELEPHONY_SERVER;
    static inline bool ENABLE_SUBSCRIPTION = false;
    static inline bool ENABLE_UNSUBSCRIPTION = false;
    static inline QString SUBSCRIPTION_SERVER;
    static inline bool FORCE_LOGIN = false;
    static inline bool USERPROFILE_STANDALONE = false;

    /// The e-mail address of the package account, sent with the channel package list.
    static inline QString PACKAGE_ACCOUNT_EMAIL;
    /// The partner video site (its pictures and archived streams), its video list, and its live-stream host.
    static inline QString PARTNER_VIDEO_HOST;
    static inline QString PARTNER_VIDEO_PATH;
    static inline QString PARTNER_LIVE_HOST;
    /// The share page of the social network that the product list's sharing opens.
    static inline QString FACEBOOK_SHARE_PATH;
    /// The shop and share pages.
    static inline QString SHOP_PATH;
    /// The page id under which the user menu would offer the shop.
    static inline QString SHOP_ID;
    static inline QString SHARE_PATH;
    /// The messenger's REST root and its chat server (`host:port`).
    static inline QString MESSENGER_PATH;
    static inline QString CHAT_SERVER_HOST;

    /// The hosts as the build and the environment give them, without a path.
    static QString globalHost();
    static QString contentHost();
    static QString mediaHost();

    /// Every setting at its compiled value. Runs once before anything reads them, and again in tests.
    static void reset();
};

/// The service credential, sent as HTTP Basic authorization. A setting of the build, never in the source.
struct Credential {
    static QString user();
    static QString password();
};

} // namespace services
