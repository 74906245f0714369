#pragma once

#include <QLibrary>
#include <QString>

// A sentence for the terminal, marked where it is written (context and source as QT_TRANSLATE_NOOP gives
// them) and translated only when it is written.
struct TerminalSentence
{
    const char* context = nullptr;
    const char* source = nullptr; //!< none: nothing is written
};

// One of Nudgeling's modules, each bringing libraries that a pass with nothing to show never loads: found
// beside the program file in the build folder, in the suite's private library folder once installed. It is
// looked for and loaded only when the first of its functions is asked for: a run that needs none does not
// touch Qt's library loader at all.
class OnDemandModule
{
public:
    explicit OnDemandModule(const char* fileName);

    // The module's function `symbol`, the module loaded first; null when either is missing, and then
    // `failure`, where given, is written on the terminal with why in place of %1.
    template <typename Function> Function function(const char* symbol, const TerminalSentence& failure = {})
    {
        // QLibrary hands every function back untyped; the type is the module's own word.
        return reinterpret_cast<Function>(resolve(symbol, failure));
    }
    // Why the last function asked for could not be had.
    QString errorString() const;

private:
    QFunctionPointer resolve(const char* symbol, const TerminalSentence& failure);

    const char* m_fileName;
    QLibrary m_library;
};

namespace OnDemandDetail {
// After a module's open function: its application object is new, so the desktop's translations go into
// it; when it made nothing, `otherwise` is written on the terminal.
void opened(bool made, const TerminalSentence& otherwise);
} // namespace OnDemandDetail

// A service a module makes and ends, with an application object of the module's own: tried on first use
// only, so that a run that needs none loads nothing, and once: after a failure or close() there is none.
template <typename Service> class OnDemandService
{
public:
    struct Module
    {
        const char* fileName; //!< "libnudgelingdialogs.so"
        const char* open; //!< Service* (int* argc, char** argv): the service, or null when it cannot make one
        const char* close; //!< void (): ends the service and the application object
        TerminalSentence cannotLoad; //!< the module or `open` is missing: %1 why
        TerminalSentence cannotOpen = {}; //!< `open` made nothing
    };

    OnDemandService(int& argc, char** argv, const Module& module)
        : m_argc(argc)
        , m_argv(argv)
        , m_names(module)
        , m_module(module.fileName)
    {
    }
    ~OnDemandService() { close(); }
    OnDemandService(const OnDemandService&) = delete;
    OnDemandService& operator=(const OnDemandService&) = delete;

    // The service; null when it cannot be had or is closed.
    Service* get()
    {
        if (m_tried)
            return m_service;
        m_tried = true;
        using Open = Service* (*)(int*, char**);
        if (const auto open = m_module.template function<Open>(m_names.open, m_names.cannotLoad)) {
            m_service = open(&m_argc, m_argv);
            OnDemandDetail::opened(m_service != nullptr, m_names.cannotOpen);
        }
        return m_service;
    }

    void close()
    {
        m_tried = true;
        if (!m_service)
            return;
        m_service = nullptr;
        using Close = void (*)();
        if (const auto end = m_module.template function<Close>(m_names.close))
            end();
    }

private:
    int& m_argc;
    char** m_argv;
    Module m_names;
    OnDemandModule m_module;
    Service* m_service = nullptr;
    bool m_tried = false;
};
