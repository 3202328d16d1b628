import QtQuick
import QtQuick.Shapes
import Orvinta.Foundation
import Orvinta.Onboarding

// The guide's first page: a breathing microphone emblem, the tagline, a
// two-part headline, a short paragraph and three feature bullets.
Item {
    id: root

    required property OnboardingController controller
    required property StepModels models

    readonly property color emblemHighlight: Qt.rgba(0.42, 0.95, 0.78, 1)

    OnScreen { id: screen }

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width, 520)
        spacing: 0

        // The emblem: a glow that swells and fades in and back every 2.6 s
        // behind a still disc with the microphone. Glow and disc are each
        // drawn once into a texture of their own; the breath only scales the
        // glow's texture and changes its opacity, stepped no more often than
        // so slow a motion needs, so an open guide costs next to nothing.
        Item {
            width: parent.width
            height: 160

            BreathMotion {
                id: breath
                halfPeriod: 2600
                running: screen.shown
            }

            Shape {
                id: glow
                objectName: "emblemGlow"
                anchors.centerIn: parent
                width: 160
                height: 160
                scale: 0.95 + 0.17 * breath.value
                opacity: 0.7 + 0.3 * breath.value
                // Scaled without smoothing: on a gradient that fades to
                // nothing the difference does not show.
                layer.enabled: true
                ShapePath {
                    strokeColor: "transparent"
                    fillGradient: RadialGradient {
                        centerX: 80; centerY: 80; centerRadius: 80
                        focalX: 80; focalY: 80; focalRadius: 10
                        GradientStop { position: 0; color: Color.accentSoft }
                        GradientStop { position: 1; color: "transparent" }
                    }
                    startX: 0; startY: 80
                    PathArc { x: 160; y: 80; radiusX: 80; radiusY: 80 }
                    PathArc { x: 0; y: 80; radiusX: 80; radiusY: 80 }
                }
            }

            // Its box reaches 16 below the emblem's, where the shadow ends:
            // a layer draws its texture into the item's own box, so the box
            // holds all it draws, or the disc comes out squeezed.
            Item {
                id: disc
                objectName: "emblemDisc"
                width: parent.width
                height: parent.height + 16
                layer.enabled: true

                // The disc's soft shadow, 12 below it.
                Shape {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 20 + 12 - 24
                    width: 168
                    height: 168
                    ShapePath {
                        strokeColor: "transparent"
                        fillGradient: RadialGradient {
                            centerX: 84; centerY: 84; centerRadius: 84
                            focalX: 84; focalY: 84; focalRadius: 48
                            GradientStop { position: 0; color: Color.accentSoft }
                            GradientStop { position: 1; color: "transparent" }
                        }
                        startX: 0; startY: 84
                        PathArc { x: 168; y: 84; radiusX: 84; radiusY: 84 }
                        PathArc { x: 0; y: 84; radiusX: 84; radiusY: 84 }
                    }
                }

                Shape {
                    objectName: "emblemFace"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 20
                    width: 120
                    height: 120
                    ShapePath {
                        strokeColor: "transparent"
                        fillGradient: RadialGradient {
                            centerX: 42; centerY: 36; centerRadius: 80
                            focalX: 42; focalY: 36; focalRadius: 0
                            GradientStop { position: 0; color: root.emblemHighlight }
                            GradientStop { position: 1; color: Color.accent }
                        }
                        startX: 0; startY: 60
                        PathArc { x: 120; y: 60; radiusX: 60; radiusY: 60 }
                        PathArc { x: 0; y: 60; radiusX: 60; radiusY: 60 }
                    }
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: "mic.fill"
                        pointSize: 48
                        color: Color.inkOnAccent
                    }
                }
            }
        }
        Item { width: 1; height: 28 }

        Pill {
            anchors.horizontalCenter: parent.horizontalCenter
            //% "Voice-to-text, everywhere on your computer"
            text: qsTrId("onboarding.welcome.pill")
            icon: "sparkles"
            variant: Pill.Accent
            maximumWidth: parent.width
        }
        Item { width: 1; height: 14 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            // A headline longer than the step's width (some languages need
            // more words) shrinks to fit rather than running off the window.
            scale: Math.min(1, root.width / Math.max(1, implicitWidth))
            Text {
                //% "Speak."
                text: qsTrId("onboarding.welcome.headline.speak")
                color: Color.primaryText
                font.pixelSize: 44
                font.bold: true
                font.letterSpacing: -0.88
            }
            Text {
                //% "It types."
                text: qsTrId("onboarding.welcome.headline.type")
                color: Color.tertiaryText
                font.pixelSize: 44
                font.bold: true
                font.letterSpacing: -0.88
            }
        }
        Item { width: 1; height: 12 }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 440)
            text: root.models.welcomeBody
            color: Color.secondaryText
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: 21
        }
        Item { width: 1; height: 28 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            FeatureBullet {
                icon: "bolt.fill"
                //% "3× faster than typing"
                text: qsTrId("onboarding.welcome.feature.faster")
            }
            FeatureBullet {
                icon: "lock.fill"
                //% "100% on-device"
                text: qsTrId("onboarding.welcome.feature.onDevice")
            }
            FeatureBullet {
                icon: "globe"
                //% "99+ languages"
                text: qsTrId("onboarding.welcome.feature.languages")
            }
        }
    }

    component FeatureBullet: Row {
        id: bullet
        required property string icon
        required property string text
        spacing: 6
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: bullet.icon
            pointSize: 12
            color: Color.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: bullet.text
            textFormat: Text.PlainText
            color: Color.tertiaryText
            font.pixelSize: 12
        }
    }
}
