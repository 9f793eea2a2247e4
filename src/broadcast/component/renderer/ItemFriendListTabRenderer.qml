import QtQuick

// A tab of the friend list.
ItemTabRenderer {
    caption: item ? item.title : ""
}
