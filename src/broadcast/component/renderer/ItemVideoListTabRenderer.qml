import QtQuick

// A category tab of the broadcast catalogue.
ItemTabRenderer {
    objectName: "categoryTab" + index
    caption: item ? item.category_name : ""
}
