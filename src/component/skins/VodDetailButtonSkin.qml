import QtQuick
import ui

ToggleButtonSkin { picture: Icons.info }
