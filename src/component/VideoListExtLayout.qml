pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// The product video list over the video: a strip of videos along the bottom with its heading, search and close;
// above it, once a video is chosen, its detail with likes and comments.
Item {
    id: layout

    required property VideoListExt screen
    readonly property var shown: screen.content
    // The video's texts beside its comments on a wide screen held across; one above the other when held upright.
    readonly property bool sideBySide: width > 700 && width > height

    // The backdrop of the detail.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        visible: layout.screen.detailArea.visible
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.fast } }
    }

    Card {
        id: strip
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: stripColumn.implicitHeight + 2 * Theme.spacing
        color: Qt.rgba(0.06, 0.07, 0.09, 0.96)

        ColumnLayout {
            id: stripColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
            spacing: Theme.spacingSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Icon { glyph: Icons.videoLibrary; color: Theme.accent }
                LabelLook {
                    control: layout.screen.message
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.DemiBold
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
                TextFieldLook {
                    control: layout.screen.searchKey
                    boxed: true
                    Layout.preferredWidth: Math.min(300, layout.width / 3)
                }
                IconButton { control: layout.screen.btnClose; glyph: Icons.close }
            }
            ListLook {
                id: products
                control: layout.screen.productList
                Layout.fillWidth: true
                // Stills of up to 240 wide, smaller on a short screen.
                Layout.preferredHeight: Math.min(135, layout.height / 4) + Theme.fontSmall * 2 + Theme.spacing
                orientation: ListView.Horizontal
                spacing: Theme.spacing
                // A drag may pull the strip past its end; that asks for the next page.
                boundsBehavior: Flickable.DragOverBounds
                delegate: ItemVodRenderer { screen: layout.screen }
                onContentXChanged: layout.screen.productListScrolled(contentX - originX + width, contentWidth)
            }
        }
    }

    Card {
        objectName: layout.screen.detailArea.objectName
        visible: layout.screen.detailArea.visible
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: strip.top; margins: Theme.spacing }
        color: Qt.rgba(0.06, 0.07, 0.09, 0.97)
        clip: true

        GridLayout {
            anchors { fill: parent; margins: Theme.spacingLarge }
            columns: layout.sideBySide ? 2 : 1
            columnSpacing: Theme.spacingLarge
            rowSpacing: Theme.spacing

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: layout.sideBySide
                Layout.alignment: Qt.AlignTop
                spacing: Theme.spacing
                Text {
                    objectName: "productTitle"
                    Layout.fillWidth: true
                    text: layout.shown ? layout.shown.title : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    color: Theme.text
                }
                RowLayout {
                    spacing: Theme.spacing
                    IconButton {
                        control: layout.screen.likeButton
                        glyph: layout.screen.likeButton.selected ? Icons.favorite : Icons.favoriteBorder
                        opacity: layout.shown && layout.shown.is_liked === "1" ? 1 : 0.5
                    }
                    Text {
                        objectName: "likeCount"
                        text: layout.shown ? layout.shown.countlike : ""
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSize
                        color: Theme.textSecondary
                    }
                    Icon { glyph: Icons.person; color: Theme.textSecondary; font.pixelSize: Theme.fontLarge }
                    Text {
                        text: layout.shown ? layout.shown.countviewer : ""
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSize
                        color: Theme.textSecondary
                    }
                    Text {
                        text: layout.shown ? layout.screen.priceText(layout.shown.price) : ""
                        visible: text !== ""
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSize
                        font.weight: Font.DemiBold
                        color: layout.screen.isSubscribed ? Theme.textSecondary : Theme.accent
                    }
                    TextButton { control: layout.screen.btnSubcribe; kind: "tonal" }
                }
                Text {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: layout.shown ? layout.shown.description : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                    color: Theme.textSecondary
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.spacingSmall
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    TextFieldLook { control: layout.screen.commentText; boxed: true; Layout.fillWidth: true }
                    IconButton { control: layout.screen.btnSendComment; glyph: Icons.send }
                }
                LabelLook {
                    control: layout.screen.commentMessage
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                    Layout.fillWidth: true
                }
                ListLook {
                    id: comments
                    control: layout.screen.commentList
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: Theme.touchTarget
                    delegate: ItemVodCommentRenderer {}
                    // Over the list itself, not in its moving content.
                    EmptyState {
                        objectName: "noComments"
                        parent: comments
                        shown: comments.count === 0 && !layout.screen.commentMessage.visible
                        anchors.centerIn: parent
                        width: comments.width - 2 * Theme.spacingLarge
                        glyph: Icons.chat
                        text: qsTrId("vod_nocomments")
                    }
                }
            }
        }
    }
}
