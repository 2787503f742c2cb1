#include "net/ClientPeer.h"

const char* StatusName(StatusCode code) {
    switch (code) {
    case StatusCode::Connect: return "Connect";
    case StatusCode::Disconnect: return "Disconnect";
    case StatusCode::ExceptionOnConnect: return "ExceptionOnConnect";
    case StatusCode::ConnectRefused: return "ConnectRefused";
    case StatusCode::TimeoutDisconnect: return "TimeoutDisconnect";
    case StatusCode::DisconnectByServer: return "DisconnectByServer";
    }
    return "Unknown";
}

const char* DebugLevelName(DebugLevel level) {
    switch (level) {
    case DebugLevel::Error: return "ERROR";
    case DebugLevel::Warning: return "WARNING";
    case DebugLevel::Info: return "INFO";
    }
    return "ALL";
}
