import QtQuick
import ui

PushButtonSkin { picture: Icons.play }
