/*
 * Shows the given text in the information area of a script step titled "Message".
 */
#include "models/qt/FenAssistantMessage.h"

TFenAssistantMessage::TFenAssistantMessage(QWidget* proprietaire, const std::string& message)
    : TFenAssistantEtape(proprietaire)
{
    setWindowTitle(QStringLiteral("Message"));
    AfficheInfos(message);
}
