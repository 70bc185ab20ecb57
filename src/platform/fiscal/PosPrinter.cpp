#include "platform/fiscal/PosPrinter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/fiscal/CodePages.h"
#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/DriverRegistry.h"
#include "platform/fiscal/FiscalEnumNames.h"
#include "platform/fiscal/SerialLink.h"
#include "platform/text/Windows1252.h"

namespace novaprox {
namespace {

constexpr char kEsc = 0x1B;
constexpr char kGs = 0x1D;

QByteArray bytesOf(std::initializer_list<char> list) {
    return QByteArray(list.begin(), static_cast<qsizetype>(list.size()));
}

class TextProtocol : public PrinterProtocol {
public:
    bool isText() const override { return true; }
    QByteArray reset(TACBrPosPaginaCodigo, int) const override { return {}; }
    QByteArray align(Alignment) const override { return {}; }
    QByteArray cut(bool) const override { return {}; }
    QByteArray qrCode(const QByteArray&, const PosPrinterQrCode&) const override { return {}; }
    QByteArray openDrawer(int, const PosPrinterDrawer&) const override {
        throw DeviceError("Uma impressora de texto não abre gaveta.");
    }
};

/// The standard ESC/POS language.
class EscPosProtocol : public PrinterProtocol {
public:
    bool isText() const override { return false; }

    QByteArray reset(TACBrPosPaginaCodigo codePage, int lineSpacing) const override {
        QByteArray bytes = bytesOf({kEsc, '@'});
        if (const int table = tableOf(codePage); table >= 0)
            bytes += bytesOf({kEsc, 't', static_cast<char>(table)});
        if (lineSpacing > 0)
            bytes += bytesOf({kEsc, '3', static_cast<char>(std::min(lineSpacing, 255))});
        else
            bytes += bytesOf({kEsc, '2'});
        return bytes;
    }

    QByteArray align(Alignment alignment) const override {
        return bytesOf({kEsc, 'a', alignment == Alignment::Centre ? '\x01' : '\x00'});
    }

    QByteArray cut(bool total) const override { return bytesOf({kGs, 'V', total ? '\x00' : '\x01'}); }

    QByteArray qrCode(const QByteArray& data, const PosPrinterQrCode& settings) const override {
        const auto function = [](char code, QByteArrayView parameters) {
            const auto length = parameters.size() + 2;
            QByteArray bytes =
                bytesOf({kGs, '(', 'k', static_cast<char>(length & 0xFF), static_cast<char>(length >> 8), '1', code});
            return bytes + parameters.toByteArray();
        };
        const char model = settings.Tipo == 1 ? '1' : '2';
        const int size = settings.LarguraModulo > 0 ? std::min(settings.LarguraModulo, 16) : 4;
        const int level = std::clamp(settings.ErrorLevel, 0, 3);
        return function('A', bytesOf({model, '\x00'})) + function('C', QByteArray(1, static_cast<char>(size))) +
               function('E', QByteArray(1, static_cast<char>('0' + level))) + function('P', "0" + data) +
               function('Q', "0");
    }

    QByteArray openDrawer(int number, const PosPrinterDrawer& settings) const override {
        // The standard pulse has no inverted form; a vendor's protocol may honour SinalInvertido.
        const char pin = number == 2 ? '\x01' : '\x00';
        const int on = settings.TempoON > 0 ? settings.TempoON : 50;
        const int off = settings.TempoOFF > 0 ? settings.TempoOFF : 200;
        return bytesOf({kEsc, 'p', pin, static_cast<char>(std::min(on, 255)), static_cast<char>(std::min(off, 255))});
    }

private:
    static int tableOf(TACBrPosPaginaCodigo codePage) {
        switch (codePage) {
            case pc437: return 0;
            case pc850: return 2;
            case pc860: return 3;
            case pc852: return 18;
            case pc1252: return 16;
            case pcUTF8:
            case pcNone: break;
        }
        return -1;
    }
};

using Protocols = DriverRegistry<TACBrPosPrinterModelo, PrinterProtocol>;

bool isSerialPort(const QString& port) {
    return port.startsWith("/dev/tty") || port.startsWith("/dev/pts/");
}

QString decodedQrData(QString data) {
    return data.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
}

const QStringList kTags{"</zera>",  "</lf>",          "</ce>",    "</linha_dupla>",  "</pular_linhas>",
                        "</corte>", "</corte_total>", "<qrcode>", "<qrcode_largura>"};

/// The known tag that starts at `open`, or null.
const QString* tagAt(const QString& text, qsizetype open) {
    const auto tag = std::find_if(kTags.begin(), kTags.end(), [&](const QString& known) {
        return QStringView(text).sliced(open).startsWith(known, Qt::CaseInsensitive);
    });
    return tag == kTags.end() ? nullptr : &*tag;
}

/// The text from `position` up to the tag's closing tag (or the end), with `position` moved past the closing tag.
QString takeTagBody(const QString& text, const QString& tag, qsizetype& position) {
    const QString closing = "</" + tag.mid(1);
    auto end = text.indexOf(closing, position, Qt::CaseInsensitive);
    if (end < 0)
        end = text.size();
    const QString body = text.mid(position, end - position);
    position = std::min(end + closing.size(), text.size());
    return body;
}

/// Builds the bytes of one print from its text and tags, a line at a time: a line is encoded when it ends, so that
/// centring knows its length.
class ReceiptRenderer {
public:
    ReceiptRenderer(const TACBrPosPrinter& printer, const PrinterProtocol& protocol, bool encodeInCodePage)
        : printer_(printer),
          protocol_(protocol),
          encodeInCodePage_(encodeInCodePage),
          text_(protocol.isText()),
          columns_(printer.ColunasFonteNormal > 0 ? printer.ColunasFonteNormal : 48),
          qrSettings_(printer.ConfigQRCode) {}

    void addText(QStringView piece) {
        for (const QChar character : piece) {
            if (character == '\n')
                endLine(true);
            else if (character != '\r')
                line_ += character;
        }
    }

    /// "<qrcode>" or "<qrcode_largura>" with the text between it and its closing tag.
    void qrCodeTag(const QString& tag, const QString& body) {
        if (printer_.IgnorarTags)
            addText(tag == "<qrcode>" ? decodedQrData(body) : body);
        else if (tag == "<qrcode>")
            printQrCode(decodedQrData(body));
        else if (bool ok = false; body.trimmed().toInt(&ok), ok)
            qrSettings_.LarguraModulo = body.trimmed().toInt();
    }

    /// Any tag other than the QR code's.
    void formattingTag(const QString& tag) {
        if (tag == "</lf>") {
            endLine(true);
        } else if (tag == "</ce>") {
            centred_ = true;
        } else if (tag == "</zera>") {
            endPendingLine();
            centred_ = false;
            out_ += protocol_.reset(printer_.PaginaDeCodigo, printer_.EspacoEntreLinhas);
        } else if (tag == "</linha_dupla>") {
            endPendingLine();
            line_ = QString(columns_, '=');
            endLine(true);
        } else if (tag == "</pular_linhas>") {
            endPendingLine();
            out_ += QByteArray(std::max(printer_.LinhasEntreCupons, 0), '\n');
        } else {
            endPendingLine();
            if (printer_.CortaPapel)
                out_ += protocol_.cut(tag == "</corte_total>");
        }
    }

    /// The bytes, with the last line sent unfed.
    QByteArray finish() {
        endLine(false);
        return out_;
    }

private:
    QByteArray encode(const QString& text) const {
        return encodeInCodePage_ ? encodeForPrinter(text, printer_.PaginaDeCodigo) : toWindows1252(text);
    }

    void endLine(bool feed) {
        if (line_.isEmpty() && !feed)
            return;
        if (centred_ && text_ && !line_.isEmpty())
            line_ = QString(std::max<qsizetype>((columns_ - line_.size()) / 2, 0), ' ') + line_;
        if (centred_ && !text_)
            out_ += protocol_.align(PrinterProtocol::Alignment::Centre);
        out_ += encode(line_);
        line_.clear();
        if (feed) {
            out_ += '\n';
            if (centred_ && !text_)
                out_ += protocol_.align(PrinterProtocol::Alignment::Left);
            centred_ = false;
        }
    }

    void endPendingLine() {
        if (!line_.isEmpty())
            endLine(true);
    }

    void printQrCode(const QString& data) {
        endPendingLine();
        if (text_) {
            line_ = data;
            endLine(true);
            return;
        }
        if (centred_)
            out_ += protocol_.align(PrinterProtocol::Alignment::Centre);
        out_ += protocol_.qrCode(data.toUtf8(), qrSettings_);
    }

    const TACBrPosPrinter& printer_;
    const PrinterProtocol& protocol_;
    const bool encodeInCodePage_;
    const bool text_;
    const int columns_;
    PosPrinterQrCode qrSettings_;
    QByteArray out_;
    QString line_;
    bool centred_ = false;
};

}  // namespace

class TACBrPosPrinter::Port {
public:
    virtual ~Port() = default;
    virtual void write(QByteArrayView bytes) = 0;
};

namespace {

class FilePort : public TACBrPosPrinter::Port {
public:
    explicit FilePort(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
            throw DeviceError(QString("Erro ao abrir a porta %1: %2").arg(path, file_.errorString()));
    }
    void write(QByteArrayView bytes) override {
        if (file_.write(bytes.data(), bytes.size()) != bytes.size() || !file_.flush())
            throw DeviceError(QString("Erro ao gravar na porta %1: %2").arg(file_.fileName(), file_.errorString()));
    }

private:
    QFile file_;
};

class SerialPrinterPort : public TACBrPosPrinter::Port {
public:
    SerialPrinterPort(const SerialSettings& settings, const DeviceLog& log) : link_(settings, log) {}
    void write(QByteArrayView bytes) override { link_.write(bytes, 30000); }

private:
    SerialLink link_;
};

}  // namespace

TACBrPosPrinter::TACBrPosPrinter() = default;
TACBrPosPrinter::~TACBrPosPrinter() = default;

void TACBrPosPrinter::registerProtocol(TACBrPosPrinterModelo model, ProtocolFactory factory) {
    Protocols::add(model, std::move(factory));
}

void TACBrPosPrinter::Ativar() {
    if (Ativo())
        return;
    if (Porta.trimmed().isEmpty())
        throw DeviceError("Porta da impressora não definida.");
    // A name such as "COM1" or "LPT1" would otherwise become a stray file in whatever folder is current.
    if (QDir::isRelativePath(Porta))
        throw DeviceError(
            QString("Porta da impressora inválida: %1. Informe o caminho do dispositivo ou do arquivo.").arg(Porta));
    std::unique_ptr<PrinterProtocol> protocol = Protocols::create(Modelo);
    if (!protocol && Modelo == ppTexto)
        protocol = std::make_unique<TextProtocol>();
    if (!protocol && Modelo == ppEscPosEpson)
        protocol = std::make_unique<EscPosProtocol>();
    if (!protocol)
        throw MissingDriverError("a impressora", enumName(Modelo));
    // Opening checks the port even when it is to be opened only while printing.
    std::unique_ptr<Port> port = openPort();
    if (!ControlePorta)
        port_ = std::move(port);
    protocol_ = std::move(protocol);
    Log.write(QString("Ativar: %1 em %2").arg(enumName(Modelo), Porta));
}

std::unique_ptr<TACBrPosPrinter::Port> TACBrPosPrinter::openPort() const {
    if (!isSerialPort(Porta))
        return std::make_unique<FilePort>(Porta);
    SerialSettings settings{.Porta = Porta};
    settings.applyDeviceParams(DeviceParams);
    return std::make_unique<SerialPrinterPort>(settings, Log);
}

void TACBrPosPrinter::Desativar() {
    port_.reset();
    protocol_.reset();
}

void TACBrPosPrinter::Imprimir(const QString& texto, bool pulaLinha, bool decodificarTags, bool codificarPagina,
                               int copias) {
    if (!Ativo())
        throw DeviceError("Impressora não está ativa.");
    QByteArray bytes = render(texto, decodificarTags, codificarPagina);
    if (pulaLinha)
        bytes += '\n';
    QByteArray job;
    for (int copy = 0; copy < std::max(copias, 1); ++copy)
        job += bytes;
    send(job);
}

void TACBrPosPrinter::AbrirGaveta(int numero) {
    if (!Ativo())
        throw DeviceError("Impressora não está ativa.");
    if (numero < 0 || numero > 2)
        throw DeviceError(QString("Gaveta %1 inexistente.").arg(numero));
    send(protocol_->openDrawer(numero == 0 ? 1 : numero, ConfigGaveta));
}

void TACBrPosPrinter::send(const QByteArray& bytes) {
    std::unique_ptr<Port> opened;
    Port* port = port_.get();
    if (!port) {
        opened = openPort();
        port = opened.get();
    }
    Log.write(QString("Enviando %1 bytes").arg(bytes.size()));
    if (LinhasBuffer <= 0) {
        port->write(bytes);
        return;
    }
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        for (int line = 0; line < LinhasBuffer && end < bytes.size(); ++line) {
            const auto feed = bytes.indexOf('\n', end);
            end = feed < 0 ? bytes.size() : feed + 1;
        }
        port->write(QByteArrayView(bytes).sliced(start, end - start));
        start = end;
    }
}

QByteArray TACBrPosPrinter::render(const QString& texto, bool decodificarTags, bool codificarPagina) const {
    ReceiptRenderer receipt(*this, *protocol_, codificarPagina);
    const bool handleTags = decodificarTags && (TraduzirTags || IgnorarTags);
    qsizetype position = 0;
    while (position < texto.size()) {
        const auto open = handleTags ? texto.indexOf('<', position) : -1;
        if (open < 0) {
            receipt.addText(QStringView(texto).sliced(position));
            break;
        }
        receipt.addText(QStringView(texto).sliced(position, open - position));
        const QString* tag = tagAt(texto, open);
        if (!tag) {
            receipt.addText(u"<");
            position = open + 1;
            continue;
        }
        position = open + tag->size();
        if (*tag == "<qrcode>" || *tag == "<qrcode_largura>")
            receipt.qrCodeTag(*tag, takeTagBody(texto, *tag, position));
        else if (!IgnorarTags)
            receipt.formattingTag(*tag);
    }
    return receipt.finish();
}

QString qrCodeTags(const QString& data) {
    return "<qrcode>" + QString(data).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;") + "</qrcode>";
}

}  // namespace novaprox
