#ifndef QLMC_H
#define QLMC_H

/* A Modbus master for C and C++: Modbus RTU or Modbus TCP, over a serial line, TCP or UDP.
 *
 * Create an interface, choose and configure its transport, choose its protocol, open it, then make data calls.
 * Each data call is exactly one Modbus request, sent again while no reply comes. Calls on one interface from several
 * threads run one after the other; different interfaces share nothing. The library shows and logs nothing. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* QLMC_Handle;

enum QLMC_CommunicatorType { QLMC_SERIAL_PORT = 101, QLMC_ETHERNET_TCP = 102, QLMC_ETHERNET_UDP = 103 };

enum QLMC_ProtocolType { QLMC_MODBUS_RTU = 201, QLMC_MODBUS_TCP = 202 };

enum QLMC_Result {
    QLMC_OK = 0,
    /* A refused configuration, a reply that does not match the request, or an unknown exception code. */
    QLMC_FAILED = 1,
    QLMC_NO_REPLY = 3,
    /* No transport or no protocol, or the transport is closed or broken. */
    QLMC_NO_LINK = 4,
    /* A bad handle or type, a null pointer, no items or no attempts. */
    QLMC_BAD_ARGUMENT = 5,
    QLMC_NO_MEMORY = 8,
    /* The configuration call does not suit the transport. */
    QLMC_WRONG_TRANSPORT = 9,
    /* More than 2000 coils to read, 1968 coils to write, or 32 registers. */
    QLMC_TOO_MANY_ITEMS = 11,
    QLMC_NOT_CONTIGUOUS = 12,
    /* The station's option is set while the external protocol is off. */
    QLMC_NEEDS_EXTERNAL_PROTOCOL = 13,
    /* One address is given two different values to write. */
    QLMC_CONFLICTING_VALUES = 14,

    /* The slave's exception codes 1 to 5, and the vendor's three. */
    QLMC_ILLEGAL_FUNCTION = 208,
    QLMC_ILLEGAL_DATA_ADDRESS = 209,
    QLMC_ILLEGAL_DATA_VALUE = 210,
    QLMC_DEVICE_FAILURE = 211,
    QLMC_ACKNOWLEDGE = 212,
    QLMC_VENDOR_EXCEPTION_30 = 213,
    QLMC_VENDOR_EXCEPTION_31 = 214,
    QLMC_VENDOR_EXCEPTION_32 = 215
};

typedef struct tagModbusItem
{
    /* From 0, as on the wire. */
    uint16_t address;
    /* A coil is on for any value but 0, and reads as 0 or 1. */
    uint16_t value;
} tagModbusItem;

typedef struct tagModbusStation
{
    uint8_t unit;
    uint8_t reserved[3];
    /* How often the request is sent at most; at least 1. */
    uint32_t attempts;
    /* Non-zero writes registers with the vendor's function codes 65, 66 and 68. */
    uint32_t option;
} tagModbusStation;

typedef struct tagModbusCOMConfig
{
    /* 1 is /dev/ttyS0, 101 /dev/ttyUSB0, 201 /dev/ttyACM0; the environment variable RER_COM<n> names any other. */
    uint32_t port;
    uint32_t baudRate;
    uint8_t dataBits;
    /* 0 one, 2 two. With 1, one and a half, the port does not open. */
    uint8_t stopBits;
    /* 0 none, 1 odd, 2 even, 3 mark, 4 space. */
    uint8_t parity;
    uint8_t reserved;
    /* The pause between two requests, 0 to 10000. It is never shorter than 1 ms. */
    float gapMs;
} tagModbusCOMConfig;

typedef struct tagModbusETHConfig
{
    /* The addresses in network byte order, as inet_addr gives them; the ports in the host's order. */
    uint32_t remoteAddress;
    /* UDP binds to it (0: any); TCP fills it in when it connects. */
    uint32_t localAddress;
    uint16_t remotePort;
    /* Filled in on opening. */
    uint16_t localPort;
    float gapMs;
} tagModbusETHConfig;

/* Null when memory runs out. */
QLMC_Handle QLMC_CreateInterface(void);
int QLMC_DestroyInterface(QLMC_Handle handle);
/* 1 from creation to destruction, else 0. */
int QLMC_IsValidHandle(QLMC_Handle handle);

/* Another type than the current one closes the transport and starts from the default configuration: port 1, 19200
 * baud, 8 data bits, 1 stop bit, no parity and a gap of 10 ms; all zeros for Ethernet. */
int QLMC_SetCommunicatorType(QLMC_Handle handle, int type);
/* The type is 0 until one is set. */
int QLMC_GetCommunicatorType(QLMC_Handle handle, int* type);
int QLMC_SetProtocolType(QLMC_Handle handle, int type);
int QLMC_GetProtocolType(QLMC_Handle handle, int* type);

/* Allows the vendor's function codes, which also serve scattered registers. Set the protocol type first.
 * Not a result code: 1 when they were off before, else 0. */
int QLMC_EnableExternalProtocol(QLMC_Handle handle, int enable);
int QLMC_IsExternalProtocolEnabled(QLMC_Handle handle);

/* `size` is the record's. A configuration is taken only while the transport is closed. */
int QLMC_SetCOMConfig(QLMC_Handle handle, const tagModbusCOMConfig* config, int size);
int QLMC_GetCOMConfig(QLMC_Handle handle, tagModbusCOMConfig* config, int size);
int QLMC_SetEthernetConfig(QLMC_Handle handle, const tagModbusETHConfig* config, int size);
int QLMC_GetEthernetConfig(QLMC_Handle handle, tagModbusETHConfig* config, int size);

/* Not result codes: 1 for success and 0 for failure, but QLMC_BAD_ARGUMENT for a bad handle, so compare with 1.
 * Opening an open transport fails. A connection that the peer closed must be closed and opened again. */
int QLMC_Open(QLMC_Handle handle);
int QLMC_Close(QLMC_Handle handle);
/* 1 or 0. */
int QLMC_IsOpened(QLMC_Handle handle);

/* The items may come in any order and may repeat. A read changes them only when it succeeds. */
int QLMC_ReadCoils(QLMC_Handle handle, const tagModbusStation* station, tagModbusItem* items, int count);
int QLMC_ReadRegisters(QLMC_Handle handle, const tagModbusStation* station, tagModbusItem* items, int count);
int QLMC_WriteCoils(QLMC_Handle handle, const tagModbusStation* station, const tagModbusItem* items, int count);
int QLMC_WriteRegisters(QLMC_Handle handle, const tagModbusStation* station, const tagModbusItem* items, int count);

/* The milliseconds that the calling thread's last transaction took; 0 before its first. */
float QLMC_GetLastElapsedTime(void);

#ifdef __cplusplus
}
#endif

#endif
