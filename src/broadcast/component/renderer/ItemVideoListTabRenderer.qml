import QtQuick

// A category tab of the broadcast catalogue.
ItemTabRenderer {
    caption: item ? item.category_name : ""
}
