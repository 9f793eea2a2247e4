import QtQuick
import QtQuick.Layouts
import ui
import core
import component
import media
import messenger as Messenger

// The main screen: the video fills the window and everything else floats over it. Each place holds the part of
// another area under the part's name; a state's part is made at the first entry into the state and kept.
Rectangle {
    id: layout

    required property MainControllerView screen
    readonly property PlayerControl bar: playerControl
    // On a small screen a panel takes a larger share, so that its rows keep their room.
    readonly property real panelWidth: Math.min(Math.max(width * 0.38, 340), 440)
    // A page of the catalogue needs more room than a list.
    readonly property real detailWidth: Math.min(Math.max(width * 0.46, 380), 600)
    // The side panels and pages stand above the control bar, never over it.
    readonly property real barRoom: barPlace.visible ? barPlace.height + Theme.spacing : 0
    readonly property bool sidePanelOpen: bar.btnVodDetail.selected || bar.btnChat.selected || bar.btnUser.selected
                                          || bar.btnSetting.selected

    color: "black"

    // The video area: the main player, or the application picture while nothing plays. A tap on either goes to the
    // controller.
    Item {
        id: mainPlayer
        objectName: "mainPlayer"
        anchors.fill: parent
        visible: layout.screen.mainPlayer.visible
        PlayerView {
            objectName: "playerView"
            anchors.fill: parent
        }
        // An area, not a handler: it gets only the taps that no part above it took.
        MouseArea { anchors.fill: parent; onClicked: layout.screen.tapVideo() }
    }
    Item {
        objectName: "appsImage"
        anchors.fill: parent
        visible: layout.screen.appsImage.visible

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#1b2130" }
                GradientStop { position: 1; color: Theme.background }
            }
        }
        Image {
            anchors.fill: parent
            source: layout.screen.appsImageSource
            fillMode: Image.PreserveAspectCrop
            // Key art carries its title at the left: a narrower screen loses the right edge instead.
            horizontalAlignment: Image.AlignLeft
            cache: false
            opacity: status === Image.Ready ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.slow } }
        }
        // Keeps the floating controls readable over any picture.
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: parent.height * 0.3
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.scrim }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height * 0.35
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.scrim }
            }
        }
        // An area, not a handler: it gets only the taps that no part above it took.
        MouseArea { anchors.fill: parent; onClicked: layout.screen.tapVideo() }
    }

    // The advert ticker, over the top of the video.
    Item {
        objectName: "adsComponent"
        anchors { left: parent.left; right: parent.right; top: browserHeader.bottom }
        height: Theme.touchTarget
        // Only while a message runs: an empty ticker would leave a dark strip over the picture.
        visible: layout.screen.adsComponent.visible && adsView.newsTicker.text !== ""
        Ads {
            id: adsView
            objectName: "adsView"
            anchors.fill: parent
        }
    }

    // The main stack: the panel area above the control bar.
    ColumnLayout {
        id: mainStack
        objectName: "mainStack"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; top: browserHeader.bottom }
        anchors.margins: Theme.spacingLarge
        spacing: Theme.spacing

        RowLayout {
            objectName: "panelArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing

            // A state panel is made at the first entry into its state and kept afterwards.
            Item {
                objectName: "videoListComponent"
                visible: layout.screen.statePanel === "videoListComponent"
                Layout.fillHeight: true
                // A strip along the bottom of the video, as wide as the window.
                Layout.fillWidth: true
                Loader {
                    anchors.fill: parent
                    active: layout.screen.statePanel === "videoListComponent" || layout.screen.visited("videoListState")
                    sourceComponent: VideoListExt { objectName: "videoListComponent" }
                }
            }
            Item {
                objectName: "snVideoListComponent"
                visible: layout.screen.statePanel === "snVideoListComponent"
                Layout.fillHeight: true
                // The categories beside the videos need the room of a page.
                Layout.preferredWidth: layout.detailWidth
                Loader {
                    anchors.fill: parent
                    active: layout.screen.statePanel === "snVideoListComponent"
                            || layout.screen.visited("snVideoListState")
                    sourceComponent: SNVideoList { objectName: "snVideoListComponent" }
                }
            }
            Item {
                objectName: "contentDetailComponent"
                // Keeps the taps that the panel leaves from reaching the video below.
                MouseArea { anchors.fill: parent }
                visible: layout.screen.statePanel === "contentDetailComponent"
                Layout.fillHeight: true
                Layout.preferredWidth: layout.panelWidth
                Loader {
                    anchors.fill: parent
                    active: layout.screen.statePanel === "contentDetailComponent"
                            || layout.screen.visited("contentDetailState")
                    sourceComponent: ContentDetail { objectName: "contentDetailComponent" }
                }
            }
            Reveal {
                objectName: "menuListComponent"
                // Keeps the taps that the panel leaves from reaching the video below.
                MouseArea { anchors.fill: parent }
                edge: Qt.LeftEdge
                shown: layout.screen.panelAreaPlace && layout.bar.btnChannel.selected
                Layout.fillHeight: true
                Layout.preferredWidth: layout.panelWidth
                MenuList {
                    objectName: "menuListComponent"
                    anchors.fill: parent
                }
            }
            Reveal {
                objectName: "scheduleListComponent"
                // Keeps the taps that the panel leaves from reaching the video below.
                MouseArea { anchors.fill: parent }
                edge: Qt.LeftEdge
                shown: layout.screen.panelAreaPlace && layout.bar.btnSchedule.selected
                Layout.fillHeight: true
                Layout.preferredWidth: layout.panelWidth
                ScheduleList {
                    objectName: "scheduleListComponent"
                    anchors.fill: parent
                }
            }
            // Keeps the panels on the left; the video list's strip takes the whole width instead.
            Item {
                visible: layout.screen.statePanel !== "videoListComponent"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
        // The control bar's place, below the panel area.
        Reveal {
            id: barPlace
            objectName: "playerControlPlace"
            // Keeps the taps that the panel leaves from reaching the video below.
            MouseArea { anchors.fill: parent }
            edge: Qt.BottomEdge
            shown: layout.screen.controlBarPlace && layout.screen.barShown.visible
            visible: layout.screen.controlBarPlace && (layout.screen.barShown.visible || layout.screen.barShown.includeInLayout)
            enabled: layout.screen.barShown.enabled
            Layout.fillWidth: true
            Layout.preferredHeight: playerControl.implicitHeight > 0 ? playerControl.implicitHeight : Theme.touchTarget * 2

            PlayerControl {
                id: playerControl
                objectName: "playerControl"
                anchors.fill: parent
            }
        }
    }

    // The page area, on the right beside the user menu.
    Item {
        objectName: "pageArea"
        // Keeps the taps that the panel leaves from reaching the video below.
        MouseArea { anchors.fill: parent }
        anchors { right: sidePanelArea.left; top: browserHeader.bottom; bottom: parent.bottom }
        anchors.margins: Theme.spacingLarge
        anchors.bottomMargin: Theme.spacingLarge + layout.barRoom
        width: Math.min(parent.width * 0.5, 640)
        visible: layout.screen.pageAreaPlace && layout.screen.pageHostShown

        Miscellaneous {
            objectName: "miscellaneousFrame"
            anchors.fill: parent
        }
    }

    // The side-panel area: the holders of the video-detail, chat, user and resolution panels, one showing at a time.
    Item {
        id: sidePanelArea
        objectName: "sidePanelArea"
        anchors { right: parent.right; top: browserHeader.bottom; bottom: parent.bottom }
        anchors.margins: Theme.spacingLarge
        anchors.bottomMargin: Theme.spacingLarge + layout.barRoom
        width: layout.bar.btnVodDetail.selected ? layout.detailWidth : layout.panelWidth
        visible: layout.screen.sidePanelPlace

        Reveal {
            objectName: "vodDetailPanel"
            // Keeps the taps that the panel leaves from reaching the video below.
            MouseArea { anchors.fill: parent }
            anchors.fill: parent
            edge: Qt.RightEdge
            shown: layout.bar.btnVodDetail.selected
            VodDetailPanel {
                objectName: "vodDetailPanel"
                anchors.fill: parent
            }
        }
        Reveal {
            objectName: "publicChat"
            // Keeps the taps that the panel leaves from reaching the video below.
            MouseArea { anchors.fill: parent }
            anchors.fill: parent
            edge: Qt.RightEdge
            shown: layout.bar.btnChat.selected
            // The public chat above the messenger panel, whose own tabs start with the same channel's chat; the
            // chat alone while the messenger stays put.
            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.spacing
                Chat {
                    objectName: "publicChat"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 3
                }
                Item {
                    objectName: "chatComponent"
                    visible: layout.screen.messengerPlace
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 2
                    Messenger.IndexView {
                        objectName: "chatComponent"
                        anchors.fill: parent
                    }
                }
            }
        }
        Reveal {
            objectName: "customerMenuComponent"
            // Keeps the taps that the panel leaves from reaching the video below.
            MouseArea { anchors.fill: parent }
            anchors.fill: parent
            edge: Qt.RightEdge
            shown: layout.bar.btnUser.selected
            CustomerMenu {
                objectName: "customerMenuComponent"
                anchors.fill: parent
            }
        }
        Reveal {
            objectName: "settingComponent"
            // Keeps the taps that the panel leaves from reaching the video below.
            MouseArea { anchors.fill: parent }
            anchors.fill: parent
            edge: Qt.RightEdge
            shown: layout.bar.btnSetting.selected
            Setting {
                objectName: "settingComponent"
                anchors.fill: parent
            }
        }
    }

    // The catalogue lies over the main stack in its state.
    Item {
        objectName: "vodViewFrame"
        anchors.fill: parent
        visible: layout.screen.cataloguePlace
        Loader {
            anchors.fill: parent
            active: layout.screen.cataloguePlace || layout.screen.visited("vodViewState")
            sourceComponent: VodView { objectName: "vodViewFrame" }
        }
    }

    // The picture-in-picture window.
    Item {
        objectName: "pipComponent"
        // Above the control bar and beside an open side panel, which it would otherwise cover.
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacingLarge }
        anchors.bottomMargin: Theme.spacingLarge + layout.barRoom
        anchors.rightMargin: Theme.spacingLarge + (layout.sidePanelOpen ? sidePanelArea.width + Theme.spacing : 0)
        width: parent.width * 0.3
        height: width * 9 / 16
        visible: layout.screen.pipComponent.visible
        PipView {
            objectName: "pipView"
            anchors.fill: parent
            // The window hides itself until somebody shows it: here, while the place shows.
            visible: layout.screen.pipComponent.visible
        }
    }

    // The catalogue button, a picture that acts as a button.
    IconButton {
        control: layout.screen.btnVodView
        glyph: Icons.videoLibrary
        anchors { right: parent.right; top: browserHeader.bottom; margins: Theme.spacingLarge }
        visible: !layout.screen.cataloguePlace && !layout.screen.browserHeader.visible && !layout.sidePanelOpen
    }

    // Web pages of the in-app browser, under the header that stays above them.
    Item {
        objectName: "webLayer"
        anchors.fill: parent
    }

    Rectangle {
        id: browserHeader
        objectName: "browserHeader"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: layout.screen.browserHeader.visible ? Theme.fontSize + 40 : 0
        visible: layout.screen.browserHeader.visible
        color: Theme.panel

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacing }
            spacing: Theme.spacing
            LabelLook {
                control: layout.screen.browserTitle
                Layout.fillWidth: true
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
            }
            IconButton {
                control: layout.screen.browserClose
                glyph: Icons.close
                backed: false
                implicitWidth: Math.max(Theme.minimumTouch, browserHeader.height)
                implicitHeight: implicitWidth
            }
        }
    }
}
