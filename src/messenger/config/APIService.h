#pragma once

#include <QString>

namespace messenger {

/// Where the messenger server and the chat server are, and the paths of the messenger server's operations.
struct APIService {
    /// The messenger server's root, "scheme://host[:port]/1.0/", a setting.
    static QString SERVER_URL();
    static QString SERVER_API_PATH() { return SERVER_URL() + "api/"; }
    /// The chat server, "host[:port]", a setting; the port defaults to SERVER_CHAT_PORT.
    static QString SERVER_CHAT_URL();
    static constexpr int SERVER_CHAT_PORT = 5222;
    static constexpr auto SERVER_CHAT_RESOURCE = "Devices";

    static constexpr auto PATH_USER_LOGIN = "users/authentication/zelvo";
    static constexpr auto PATH_USER_CHANGE_PASSWORD = "users/account/changepwd/";
    static constexpr auto PATH_FRIEND_LIST = "users/friend/friendlist/";
    static constexpr auto PATH_USER_GROUP_LIST = "users/group/all/";
    static constexpr auto PATH_FRIEND_SEARCH = "users/account/search";
    static constexpr auto PATH_FRIEND_ADD = "users/friend/addfriend/";
    static constexpr auto PATH_FRIEND_REMOVE = "users/friend/unfriend/";
    static constexpr auto PATH_FRIEND_PROFILE = "users/account/profile/";
    static constexpr auto PATH_GROUP_INVITE_REPLY = "groups/invitation/reply/";
    static constexpr auto PATH_GROUP_CREATE = "group/create/";
    static constexpr auto PATH_GROUP_UPDATE = "group/update/";
    static constexpr auto PATH_GROUP_INVITE_MEMBER = "groups/invitation/invite/";
    static constexpr auto PATH_CHAT_UPLOAD_PHOTO = "users/upload/photo";
    static constexpr auto PATH_CHAT_UPLOAD_VIDEO = "users/upload/video";
    static constexpr auto PATH_CHAT_UPLOAD_AUDIO = "users/upload/audio";
    static constexpr auto PATH_FRIEND_INVITE_REPLY = "users/friend/invitation/";
    static constexpr auto PATH_GROUP_LIST = "groups/list/all";

    /// Where message pictures and videos and profile pictures are fetched.
    static QString PATH_MEDIA_MESSAGE_IMAGES_URL() { return SERVER_URL() + "/media/images/message/"; }
    static QString PATH_MEDIA_MESSAGE_VIDEO_URL() { return SERVER_URL() + "/media/videos/message/"; }
    static QString PATH_MASTER_PROFILE_PICT() { return SERVER_URL() + "media/images/profile/"; }

    /// The address of an operation; an id that follows the path is percent-encoded, so that it stays one segment.
    static QString api(const char* path, const QString& id = {});
};

} // namespace messenger
