#pragma once
// "Message": a script step that shows a text, or a plain notice of the options pass.
#include <string>

#include "models/qt/FenAssistantEtape.h"

class TFenAssistantMessage : public TFenAssistantEtape {
    Q_OBJECT
public:
    TFenAssistantMessage(QWidget* proprietaire, const std::string& message);
};
