#pragma once

#include "platform/widgets/Form.h"

namespace novaprox {

class Label;

/// The one loading window of the process, for the main thread: the logo over four lines of text.
/// Setting a line does nothing while there is no window.
class TFrmCarregando : public Form {
public:
    static void ShowForm();
    static void Msg1(const QString& msg);
    static void Msg2(const QString& msg);
    static void Msg3(const QString& msg);
    static void Msg4(const QString& msg);
    static void CloseForm();

private:
    TFrmCarregando();
    static void showLine(Label* const TFrmCarregando::*line, const QString& msg);

    Label* const LblMsg1;
    Label* const LblMsg2;
    Label* const LblMsg3;
    Label* const LblMsg4;
};

}  // namespace novaprox
