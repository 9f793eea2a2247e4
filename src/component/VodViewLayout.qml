pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// The catalogue browser over the whole screen: a header bar, the side menu sliding in from the left, and the
// poster grid, the search results or a detail below.
Rectangle {
    id: layout

    required property VodView screen

    color: Theme.background

    // The header: menu, title, search, the login area and close. On a phone the title leaves its room to the login
    // area, and the open search field takes a row of its own below.
    readonly property bool compact: width < 640

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: headerRows.implicitHeight + 2 * Theme.spacing
        color: Qt.rgba(0, 0, 0, 0.35)
        z: 2

        GridLayout {
            id: headerRows
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
            columns: 8
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing

            IconButton { control: layout.screen.btnMenu; glyph: Icons.menu; backed: false; Layout.row: 0; Layout.column: 0 }
            Icon {
                glyph: Icons.videoLibrary
                color: Theme.accent
                Layout.row: 0
                Layout.column: 1
            }
            Text {
                visible: !layout.compact
                text: qsTrId("vodtitle")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
                color: Theme.text
                // In a large type the title shrinks to the small size before it is elided.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontSmall
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                Layout.row: 0
                Layout.column: 2
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.maximumWidth: Math.min(implicitWidth, layout.width / 3)
            }
            Item { Layout.row: 0; Layout.column: 3; Layout.fillWidth: true }

            Reveal {
                objectName: layout.screen.searchTextFrame.objectName
                shown: layout.screen.searchTextFrame.visible
                edge: layout.compact ? Qt.TopEdge : Qt.RightEdge
                Layout.row: layout.compact ? 1 : 0
                Layout.column: layout.compact ? 0 : 4
                Layout.columnSpan: layout.compact ? 8 : 1
                Layout.fillWidth: layout.compact
                Layout.preferredWidth: layout.compact ? -1 : Math.min(360, layout.width / 3)
                Layout.preferredHeight: Theme.touchTarget
                TextFieldLook {
                    control: layout.screen.searchText
                    boxed: true
                    anchors.fill: parent
                }
            }
            IconButton { control: layout.screen.btnSearch; glyph: Icons.search; backed: false; Layout.row: 0; Layout.column: 5 }

            RowLayout {
                objectName: layout.screen.rightMenuContainer.objectName
                visible: layout.screen.rightMenuContainer.visible
                spacing: Theme.spacing
                Layout.row: 0
                Layout.column: 6
                // Narrower than it would be only by the greeting, which gives way first.
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                LabelLook {
                    control: layout.screen.loginMessage
                    // On a narrow window an open search field beside it takes the greeting's room.
                    visible: layout.screen.loginMessage.visible
                             && !(layout.screen.searchTextFrame.visible && !layout.compact && layout.width < 1000)
                    wrapMode: Text.NoWrap
                    color: Theme.textSecondary
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.maximumWidth: layout.compact ? layout.width / 3 : layout.width / 5
                }
                TextButton { control: layout.screen.loginBtn; kind: "tonal"; glyph: Icons.person }
                TextButton { control: layout.screen.logoutBtn; kind: "link" }
            }
            IconButton { control: layout.screen.btnVodView; glyph: Icons.close; Layout.row: 0; Layout.column: 7 }
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

        // The side menu of categories, which slides in over the grid's left edge and pushes it aside.
        Reveal {
            id: menu
            objectName: layout.screen.menuFrame.objectName
            shown: layout.screen.menuFrame.visible
            edge: Qt.LeftEdge
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: layout.screen.menuFrame.visible ? Math.min(280, layout.width / 3) : 0
            z: 1

            Rectangle {
                anchors.fill: parent
                color: Theme.panel
                ListView {
                    objectName: layout.screen.menuList.objectName
                    anchors.fill: parent
                    clip: true
                    model: layout.screen.menuList.model
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: ItemVodViewMenuRenderer { screen: layout.screen }
                }
            }
        }

        Item {
            id: content
            anchors { left: menu.right; right: parent.right; top: parent.top; bottom: parent.bottom }

            // The grid and its heading.
            LabelLook {
                id: heading
                control: layout.screen.contentListMessage
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing; leftMargin: Theme.spacingLarge }
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
                maximumLineCount: 1
            }
            BusyLook {
                control: layout.screen.contentListBusy
                anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
            }
            GridView {
                id: grid
                objectName: layout.screen.contentList.objectName
                visible: layout.screen.contentList.visible
                anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom; topMargin: Theme.spacingSmall }
                clip: true
                model: layout.screen.contentList.model
                reuseItems: true
                cacheBuffer: cellHeight
                cellWidth: layout.screen.tileWidth(width)
                cellHeight: (cellWidth - 20) * 1.5 + 20 + Theme.spacingSmall + Theme.fontSmall * 1.6
                // A drag may pull the grid past its end; that asks for the next page.
                boundsBehavior: Flickable.DragOverBounds
                delegate: ItemVodPosterRenderer { screen: layout.screen }
                onContentYChanged: layout.screen.contentListScrolled(contentY - originY + height, contentHeight, cellHeight)
            }

            // The search results.
            RowLayout {
                id: searchHeader
                visible: layout.screen.searchMessage.visible
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
                spacing: Theme.spacing
                IconButton { control: layout.screen.btnSearchBack; glyph: Icons.back }
                LabelLook {
                    control: layout.screen.searchMessage
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.DemiBold
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
            }
            ListLook {
                control: layout.screen.searchResultList
                anchors { left: parent.left; right: parent.right; top: searchHeader.bottom; bottom: parent.bottom; topMargin: Theme.spacingSmall }
                delegate: ItemVodSearchRenderer { screen: layout.screen }
            }

            Place {
                anchors.fill: parent
                control: layout.screen.vodDetailPlace
                part: layout.screen.vodDetailComponent
            }
            Place {
                anchors.fill: parent
                control: layout.screen.channelDetailPlace
                part: layout.screen.channelDetailComponent
            }
        }
    }
}
