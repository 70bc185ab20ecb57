#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

#include "platform/fiscal/DeviceLog.h"
#include "platform/fiscal/FiscalEnums.h"

namespace novaprox {

struct PosPrinterQrCode {
    /// The QR code model, 1 or 2; 0 is 2.
    int Tipo = 0;
    /// The dot size of a module; 0 is the printer's 4.
    int LarguraModulo = 0;
    /// 0 to 3, from the lowest error correction to the highest.
    int ErrorLevel = 0;
};

struct PosPrinterBarCode {
    bool MostrarCodigo = false;
    int LarguraLinha = 0;
    int Altura = 0;
};

struct PosPrinterDrawer {
    /// Pulse times in units of 2 ms; 0 takes 50 for the pulse and 200 for the pause.
    int TempoON = 0;
    int TempoOFF = 0;
    bool SinalInvertido = false;
};

struct PosPrinterLogo {
    int KeyCode1 = 32;
    int KeyCode2 = 32;
};

/// The commands of one printer language. A vendor's protocol registered for a model takes the place of the built-in
/// ones; it may honour the settings that the standard commands cannot express, such as an inverted drawer signal.
class PrinterProtocol {
public:
    enum class Alignment { Left, Centre };

    virtual ~PrinterProtocol() = default;
    /// Text printers take no commands: they get the tags' text equivalents instead.
    virtual bool isText() const = 0;
    /// Brings the printer to its initial state, with the code page and line spacing of the settings.
    virtual QByteArray reset(TACBrPosPaginaCodigo codePage, int lineSpacing) const = 0;
    virtual QByteArray align(Alignment alignment) const = 0;
    virtual QByteArray cut(bool total) const = 0;
    virtual QByteArray qrCode(const QByteArray& data, const PosPrinterQrCode& settings) const = 0;
    /// Raises DeviceError when the printer has no drawer port or no such drawer.
    virtual QByteArray openDrawer(int number, const PosPrinterDrawer& settings) const = 0;
};

/// A receipt printer on a serial port or a file, whose port is an absolute path. A port that names a terminal device
/// ("/dev/tty...", "/dev/pts/...") is a serial port with the device parameters of the settings (see SerialSettings);
/// any other port is a file or device node that the output is appended to. The text model and the standard ESC/POS
/// language are built in; every other model needs a protocol registered for it.
///
/// Formatting tags, which match without regard to case (others are printed as they stand):
/// - "</zera>" resets the printer; "</lf>" ends a line; "</ce>" centres the rest of the line.
/// - "</linha_dupla>" prints a line of "=" across the columns of the normal font.
/// - "</pular_linhas>" feeds the lines between receipts.
/// - "</corte>" and "</corte_total>" cut the paper partly or wholly, when cutting is on.
/// - "<qrcode_largura>N</qrcode_largura>" sets the module width of the QR codes that follow.
/// - "<qrcode>DATA</qrcode>" prints DATA as a QR code, and as a line of text on a text printer. DATA is never read
///   for tags; in it "&lt;", "&gt;" and "&amp;" stand for "<", ">" and "&". Build it with qrCodeTags().
class TACBrPosPrinter {
public:
    using ProtocolFactory = std::function<std::unique_ptr<PrinterProtocol>()>;

    TACBrPosPrinter();
    ~TACBrPosPrinter();
    TACBrPosPrinter(const TACBrPosPrinter&) = delete;
    TACBrPosPrinter& operator=(const TACBrPosPrinter&) = delete;

    TACBrPosPrinterModelo Modelo = ppTexto;
    QString Porta;
    /// The serial parameters of the port, as SerialSettings reads them.
    QString DeviceParams;
    /// 0 is 48.
    int ColunasFonteNormal = 48;
    int EspacoEntreLinhas = 0;
    /// Lines sent to the port at a time; 0 sends each print whole.
    int LinhasBuffer = 0;
    int LinhasEntreCupons = 21;
    bool CortaPapel = true;
    /// The port is open only while printing, not from Ativar to Desativar.
    bool ControlePorta = false;
    bool TraduzirTags = true;
    /// Tags are dropped instead of translated.
    bool IgnorarTags = false;
    TACBrPosPaginaCodigo PaginaDeCodigo = pc850;
    PosPrinterLogo ConfigLogo;
    PosPrinterBarCode ConfigBarras;
    PosPrinterQrCode ConfigQRCode;
    PosPrinterDrawer ConfigGaveta;
    DeviceLog Log;

    /// Checks the model and the port, and opens the port unless it is opened only while printing. Raises DeviceError,
    /// and MissingDriverError for a model without a protocol.
    void Ativar();
    void Desativar();
    bool Ativo() const { return protocol_ != nullptr; }

    /// Prints the text `copias` times; with `decodificarTags` its tags are handled as the settings say, and with
    /// `codificarPagina` it goes in the code page of the settings (else in the ANSI code page). Raises DeviceError
    /// when the printer is off or the port fails.
    void Imprimir(const QString& texto, bool pulaLinha = false, bool decodificarTags = true,
                  bool codificarPagina = true, int copias = 1);
    /// Opens drawer 1 or 2 (0 is 1). Raises DeviceError.
    void AbrirGaveta(int numero = 1);

    /// Makes a model's vendor protocol available to every printer of the process.
    static void registerProtocol(TACBrPosPrinterModelo model, ProtocolFactory factory);

    /// Where the output goes.
    class Port;

private:
    std::unique_ptr<Port> openPort() const;
    QByteArray render(const QString& texto, bool decodificarTags, bool codificarPagina) const;
    void send(const QByteArray& bytes);

    std::unique_ptr<PrinterProtocol> protocol_;
    std::unique_ptr<Port> port_;
};

/// The tags that print `data` as a QR code, whatever characters it holds.
QString qrCodeTags(const QString& data);

}  // namespace novaprox
