// Written by scripts/generate_image_library_entries.py from the image
// library's header; do not edit. Each entry point calls the library's own
// function of the same name, looked up in the library on its first call.
#include "platform/imagelibrary/ImageLibraryLookup.h"

#include <FreeImage.h>

extern "C" {

void DLL_CALLCONV FreeImage_Initialise(BOOL load_local_plugins_only)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Initialise)>("FreeImage_Initialise");
    entry(load_local_plugins_only);
}

void DLL_CALLCONV FreeImage_DeInitialise(void)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_DeInitialise)>("FreeImage_DeInitialise");
    entry();
}

const char * DLL_CALLCONV FreeImage_GetVersion(void)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetVersion)>("FreeImage_GetVersion");
    return entry();
}

const char * DLL_CALLCONV FreeImage_GetCopyrightMessage(void)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetCopyrightMessage)>("FreeImage_GetCopyrightMessage");
    return entry();
}

void DLL_CALLCONV FreeImage_SetOutputMessage(FreeImage_OutputMessageFunction omf)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetOutputMessage)>("FreeImage_SetOutputMessage");
    entry(omf);
}

FIBITMAP * DLL_CALLCONV FreeImage_Allocate(int width, int height, int bpp, unsigned red_mask , unsigned green_mask , unsigned blue_mask)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Allocate)>("FreeImage_Allocate");
    return entry(width, height, bpp, red_mask, green_mask, blue_mask);
}

FIBITMAP * DLL_CALLCONV FreeImage_AllocateT(FREE_IMAGE_TYPE type, int width, int height, int bpp , unsigned red_mask , unsigned green_mask , unsigned blue_mask)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_AllocateT)>("FreeImage_AllocateT");
    return entry(type, width, height, bpp, red_mask, green_mask, blue_mask);
}

FIBITMAP * DLL_CALLCONV FreeImage_Clone(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Clone)>("FreeImage_Clone");
    return entry(dib);
}

void DLL_CALLCONV FreeImage_Unload(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Unload)>("FreeImage_Unload");
    entry(dib);
}

BOOL DLL_CALLCONV FreeImage_HasPixels(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_HasPixels)>("FreeImage_HasPixels");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_Load(FREE_IMAGE_FORMAT fif, const char *filename, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Load)>("FreeImage_Load");
    return entry(fif, filename, flags);
}

FIBITMAP * DLL_CALLCONV FreeImage_LoadU(FREE_IMAGE_FORMAT fif, const wchar_t *filename, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_LoadU)>("FreeImage_LoadU");
    return entry(fif, filename, flags);
}

FIBITMAP * DLL_CALLCONV FreeImage_LoadFromHandle(FREE_IMAGE_FORMAT fif, FreeImageIO *io, fi_handle handle, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_LoadFromHandle)>("FreeImage_LoadFromHandle");
    return entry(fif, io, handle, flags);
}

BOOL DLL_CALLCONV FreeImage_Save(FREE_IMAGE_FORMAT fif, FIBITMAP *dib, const char *filename, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Save)>("FreeImage_Save");
    return entry(fif, dib, filename, flags);
}

BOOL DLL_CALLCONV FreeImage_SaveU(FREE_IMAGE_FORMAT fif, FIBITMAP *dib, const wchar_t *filename, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SaveU)>("FreeImage_SaveU");
    return entry(fif, dib, filename, flags);
}

BOOL DLL_CALLCONV FreeImage_SaveToHandle(FREE_IMAGE_FORMAT fif, FIBITMAP *dib, FreeImageIO *io, fi_handle handle, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SaveToHandle)>("FreeImage_SaveToHandle");
    return entry(fif, dib, io, handle, flags);
}

FIMEMORY * DLL_CALLCONV FreeImage_OpenMemory(BYTE *data , DWORD size_in_bytes)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_OpenMemory)>("FreeImage_OpenMemory");
    return entry(data, size_in_bytes);
}

void DLL_CALLCONV FreeImage_CloseMemory(FIMEMORY *stream)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_CloseMemory)>("FreeImage_CloseMemory");
    entry(stream);
}

FIBITMAP * DLL_CALLCONV FreeImage_LoadFromMemory(FREE_IMAGE_FORMAT fif, FIMEMORY *stream, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_LoadFromMemory)>("FreeImage_LoadFromMemory");
    return entry(fif, stream, flags);
}

BOOL DLL_CALLCONV FreeImage_SaveToMemory(FREE_IMAGE_FORMAT fif, FIBITMAP *dib, FIMEMORY *stream, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SaveToMemory)>("FreeImage_SaveToMemory");
    return entry(fif, dib, stream, flags);
}

long DLL_CALLCONV FreeImage_TellMemory(FIMEMORY *stream)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_TellMemory)>("FreeImage_TellMemory");
    return entry(stream);
}

BOOL DLL_CALLCONV FreeImage_SeekMemory(FIMEMORY *stream, long offset, int origin)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SeekMemory)>("FreeImage_SeekMemory");
    return entry(stream, offset, origin);
}

BOOL DLL_CALLCONV FreeImage_AcquireMemory(FIMEMORY *stream, BYTE **data, DWORD *size_in_bytes)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_AcquireMemory)>("FreeImage_AcquireMemory");
    return entry(stream, data, size_in_bytes);
}

unsigned DLL_CALLCONV FreeImage_ReadMemory(void *buffer, unsigned size, unsigned count, FIMEMORY *stream)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ReadMemory)>("FreeImage_ReadMemory");
    return entry(buffer, size, count, stream);
}

unsigned DLL_CALLCONV FreeImage_WriteMemory(const void *buffer, unsigned size, unsigned count, FIMEMORY *stream)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_WriteMemory)>("FreeImage_WriteMemory");
    return entry(buffer, size, count, stream);
}

FIMULTIBITMAP * DLL_CALLCONV FreeImage_LoadMultiBitmapFromMemory(FREE_IMAGE_FORMAT fif, FIMEMORY *stream, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_LoadMultiBitmapFromMemory)>("FreeImage_LoadMultiBitmapFromMemory");
    return entry(fif, stream, flags);
}

BOOL DLL_CALLCONV FreeImage_SaveMultiBitmapToMemory(FREE_IMAGE_FORMAT fif, FIMULTIBITMAP *bitmap, FIMEMORY *stream, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SaveMultiBitmapToMemory)>("FreeImage_SaveMultiBitmapToMemory");
    return entry(fif, bitmap, stream, flags);
}

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_RegisterLocalPlugin(FI_InitProc proc_address, const char *format , const char *description , const char *extension , const char *regexpr)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_RegisterLocalPlugin)>("FreeImage_RegisterLocalPlugin");
    return entry(proc_address, format, description, extension, regexpr);
}

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_RegisterExternalPlugin(const char *path, const char *format , const char *description , const char *extension , const char *regexpr)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_RegisterExternalPlugin)>("FreeImage_RegisterExternalPlugin");
    return entry(path, format, description, extension, regexpr);
}

int DLL_CALLCONV FreeImage_GetFIFCount(void)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFIFCount)>("FreeImage_GetFIFCount");
    return entry();
}

int DLL_CALLCONV FreeImage_SetPluginEnabled(FREE_IMAGE_FORMAT fif, BOOL enable)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetPluginEnabled)>("FreeImage_SetPluginEnabled");
    return entry(fif, enable);
}

int DLL_CALLCONV FreeImage_IsPluginEnabled(FREE_IMAGE_FORMAT fif)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_IsPluginEnabled)>("FreeImage_IsPluginEnabled");
    return entry(fif);
}

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFIFFromFormat(const char *format)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFIFFromFormat)>("FreeImage_GetFIFFromFormat");
    return entry(format);
}

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFIFFromMime(const char *mime)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFIFFromMime)>("FreeImage_GetFIFFromMime");
    return entry(mime);
}

const char * DLL_CALLCONV FreeImage_GetFormatFromFIF(FREE_IMAGE_FORMAT fif)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFormatFromFIF)>("FreeImage_GetFormatFromFIF");
    return entry(fif);
}

const char * DLL_CALLCONV FreeImage_GetFIFExtensionList(FREE_IMAGE_FORMAT fif)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFIFExtensionList)>("FreeImage_GetFIFExtensionList");
    return entry(fif);
}

const char * DLL_CALLCONV FreeImage_GetFIFDescription(FREE_IMAGE_FORMAT fif)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFIFDescription)>("FreeImage_GetFIFDescription");
    return entry(fif);
}

const char * DLL_CALLCONV FreeImage_GetFIFRegExpr(FREE_IMAGE_FORMAT fif)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFIFRegExpr)>("FreeImage_GetFIFRegExpr");
    return entry(fif);
}

const char * DLL_CALLCONV FreeImage_GetFIFMimeType(FREE_IMAGE_FORMAT fif)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFIFMimeType)>("FreeImage_GetFIFMimeType");
    return entry(fif);
}

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFIFFromFilename(const char *filename)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFIFFromFilename)>("FreeImage_GetFIFFromFilename");
    return entry(filename);
}

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFIFFromFilenameU(const wchar_t *filename)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFIFFromFilenameU)>("FreeImage_GetFIFFromFilenameU");
    return entry(filename);
}

BOOL DLL_CALLCONV FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT fif)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FIFSupportsReading)>("FreeImage_FIFSupportsReading");
    return entry(fif);
}

BOOL DLL_CALLCONV FreeImage_FIFSupportsWriting(FREE_IMAGE_FORMAT fif)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FIFSupportsWriting)>("FreeImage_FIFSupportsWriting");
    return entry(fif);
}

BOOL DLL_CALLCONV FreeImage_FIFSupportsExportBPP(FREE_IMAGE_FORMAT fif, int bpp)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FIFSupportsExportBPP)>("FreeImage_FIFSupportsExportBPP");
    return entry(fif, bpp);
}

BOOL DLL_CALLCONV FreeImage_FIFSupportsExportType(FREE_IMAGE_FORMAT fif, FREE_IMAGE_TYPE type)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FIFSupportsExportType)>("FreeImage_FIFSupportsExportType");
    return entry(fif, type);
}

BOOL DLL_CALLCONV FreeImage_FIFSupportsICCProfiles(FREE_IMAGE_FORMAT fif)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FIFSupportsICCProfiles)>("FreeImage_FIFSupportsICCProfiles");
    return entry(fif);
}

BOOL DLL_CALLCONV FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT fif)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FIFSupportsNoPixels)>("FreeImage_FIFSupportsNoPixels");
    return entry(fif);
}

FIMULTIBITMAP * DLL_CALLCONV FreeImage_OpenMultiBitmap(FREE_IMAGE_FORMAT fif, const char *filename, BOOL create_new, BOOL read_only, BOOL keep_cache_in_memory , int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_OpenMultiBitmap)>("FreeImage_OpenMultiBitmap");
    return entry(fif, filename, create_new, read_only, keep_cache_in_memory, flags);
}

FIMULTIBITMAP * DLL_CALLCONV FreeImage_OpenMultiBitmapFromHandle(FREE_IMAGE_FORMAT fif, FreeImageIO *io, fi_handle handle, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_OpenMultiBitmapFromHandle)>("FreeImage_OpenMultiBitmapFromHandle");
    return entry(fif, io, handle, flags);
}

BOOL DLL_CALLCONV FreeImage_SaveMultiBitmapToHandle(FREE_IMAGE_FORMAT fif, FIMULTIBITMAP *bitmap, FreeImageIO *io, fi_handle handle, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SaveMultiBitmapToHandle)>("FreeImage_SaveMultiBitmapToHandle");
    return entry(fif, bitmap, io, handle, flags);
}

BOOL DLL_CALLCONV FreeImage_CloseMultiBitmap(FIMULTIBITMAP *bitmap, int flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_CloseMultiBitmap)>("FreeImage_CloseMultiBitmap");
    return entry(bitmap, flags);
}

int DLL_CALLCONV FreeImage_GetPageCount(FIMULTIBITMAP *bitmap)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetPageCount)>("FreeImage_GetPageCount");
    return entry(bitmap);
}

void DLL_CALLCONV FreeImage_AppendPage(FIMULTIBITMAP *bitmap, FIBITMAP *data)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_AppendPage)>("FreeImage_AppendPage");
    entry(bitmap, data);
}

void DLL_CALLCONV FreeImage_InsertPage(FIMULTIBITMAP *bitmap, int page, FIBITMAP *data)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_InsertPage)>("FreeImage_InsertPage");
    entry(bitmap, page, data);
}

void DLL_CALLCONV FreeImage_DeletePage(FIMULTIBITMAP *bitmap, int page)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_DeletePage)>("FreeImage_DeletePage");
    entry(bitmap, page);
}

FIBITMAP * DLL_CALLCONV FreeImage_LockPage(FIMULTIBITMAP *bitmap, int page)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_LockPage)>("FreeImage_LockPage");
    return entry(bitmap, page);
}

void DLL_CALLCONV FreeImage_UnlockPage(FIMULTIBITMAP *bitmap, FIBITMAP *data, BOOL changed)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_UnlockPage)>("FreeImage_UnlockPage");
    entry(bitmap, data, changed);
}

BOOL DLL_CALLCONV FreeImage_MovePage(FIMULTIBITMAP *bitmap, int target, int source)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_MovePage)>("FreeImage_MovePage");
    return entry(bitmap, target, source);
}

BOOL DLL_CALLCONV FreeImage_GetLockedPageNumbers(FIMULTIBITMAP *bitmap, int *pages, int *count)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetLockedPageNumbers)>("FreeImage_GetLockedPageNumbers");
    return entry(bitmap, pages, count);
}

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFileType(const char *filename, int size)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFileType)>("FreeImage_GetFileType");
    return entry(filename, size);
}

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFileTypeU(const wchar_t *filename, int size)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFileTypeU)>("FreeImage_GetFileTypeU");
    return entry(filename, size);
}

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFileTypeFromHandle(FreeImageIO *io, fi_handle handle, int size)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFileTypeFromHandle)>("FreeImage_GetFileTypeFromHandle");
    return entry(io, handle, size);
}

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFileTypeFromMemory(FIMEMORY *stream, int size)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetFileTypeFromMemory)>("FreeImage_GetFileTypeFromMemory");
    return entry(stream, size);
}

BOOL DLL_CALLCONV FreeImage_Validate(FREE_IMAGE_FORMAT fif, const char *filename)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Validate)>("FreeImage_Validate");
    return entry(fif, filename);
}

BOOL DLL_CALLCONV FreeImage_ValidateU(FREE_IMAGE_FORMAT fif, const wchar_t *filename)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ValidateU)>("FreeImage_ValidateU");
    return entry(fif, filename);
}

BOOL DLL_CALLCONV FreeImage_ValidateFromHandle(FREE_IMAGE_FORMAT fif, FreeImageIO *io, fi_handle handle)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ValidateFromHandle)>("FreeImage_ValidateFromHandle");
    return entry(fif, io, handle);
}

BOOL DLL_CALLCONV FreeImage_ValidateFromMemory(FREE_IMAGE_FORMAT fif, FIMEMORY *stream)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ValidateFromMemory)>("FreeImage_ValidateFromMemory");
    return entry(fif, stream);
}

FREE_IMAGE_TYPE DLL_CALLCONV FreeImage_GetImageType(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetImageType)>("FreeImage_GetImageType");
    return entry(dib);
}

BOOL DLL_CALLCONV FreeImage_IsLittleEndian(void)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_IsLittleEndian)>("FreeImage_IsLittleEndian");
    return entry();
}

BOOL DLL_CALLCONV FreeImage_LookupX11Color(const char *szColor, BYTE *nRed, BYTE *nGreen, BYTE *nBlue)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_LookupX11Color)>("FreeImage_LookupX11Color");
    return entry(szColor, nRed, nGreen, nBlue);
}

BOOL DLL_CALLCONV FreeImage_LookupSVGColor(const char *szColor, BYTE *nRed, BYTE *nGreen, BYTE *nBlue)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_LookupSVGColor)>("FreeImage_LookupSVGColor");
    return entry(szColor, nRed, nGreen, nBlue);
}

BYTE * DLL_CALLCONV FreeImage_GetBits(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetBits)>("FreeImage_GetBits");
    return entry(dib);
}

BYTE * DLL_CALLCONV FreeImage_GetScanLine(FIBITMAP *dib, int scanline)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetScanLine)>("FreeImage_GetScanLine");
    return entry(dib, scanline);
}

BOOL DLL_CALLCONV FreeImage_GetPixelIndex(FIBITMAP *dib, unsigned x, unsigned y, BYTE *value)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetPixelIndex)>("FreeImage_GetPixelIndex");
    return entry(dib, x, y, value);
}

BOOL DLL_CALLCONV FreeImage_GetPixelColor(FIBITMAP *dib, unsigned x, unsigned y, RGBQUAD *value)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetPixelColor)>("FreeImage_GetPixelColor");
    return entry(dib, x, y, value);
}

BOOL DLL_CALLCONV FreeImage_SetPixelIndex(FIBITMAP *dib, unsigned x, unsigned y, BYTE *value)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetPixelIndex)>("FreeImage_SetPixelIndex");
    return entry(dib, x, y, value);
}

BOOL DLL_CALLCONV FreeImage_SetPixelColor(FIBITMAP *dib, unsigned x, unsigned y, RGBQUAD *value)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetPixelColor)>("FreeImage_SetPixelColor");
    return entry(dib, x, y, value);
}

unsigned DLL_CALLCONV FreeImage_GetColorsUsed(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetColorsUsed)>("FreeImage_GetColorsUsed");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetBPP(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetBPP)>("FreeImage_GetBPP");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetWidth(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetWidth)>("FreeImage_GetWidth");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetHeight(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetHeight)>("FreeImage_GetHeight");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetLine(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetLine)>("FreeImage_GetLine");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetPitch(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetPitch)>("FreeImage_GetPitch");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetDIBSize(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetDIBSize)>("FreeImage_GetDIBSize");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetMemorySize(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetMemorySize)>("FreeImage_GetMemorySize");
    return entry(dib);
}

RGBQUAD * DLL_CALLCONV FreeImage_GetPalette(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetPalette)>("FreeImage_GetPalette");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetDotsPerMeterX(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetDotsPerMeterX)>("FreeImage_GetDotsPerMeterX");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetDotsPerMeterY(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetDotsPerMeterY)>("FreeImage_GetDotsPerMeterY");
    return entry(dib);
}

void DLL_CALLCONV FreeImage_SetDotsPerMeterX(FIBITMAP *dib, unsigned res)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetDotsPerMeterX)>("FreeImage_SetDotsPerMeterX");
    entry(dib, res);
}

void DLL_CALLCONV FreeImage_SetDotsPerMeterY(FIBITMAP *dib, unsigned res)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetDotsPerMeterY)>("FreeImage_SetDotsPerMeterY");
    entry(dib, res);
}

BITMAPINFOHEADER * DLL_CALLCONV FreeImage_GetInfoHeader(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetInfoHeader)>("FreeImage_GetInfoHeader");
    return entry(dib);
}

BITMAPINFO * DLL_CALLCONV FreeImage_GetInfo(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetInfo)>("FreeImage_GetInfo");
    return entry(dib);
}

FREE_IMAGE_COLOR_TYPE DLL_CALLCONV FreeImage_GetColorType(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetColorType)>("FreeImage_GetColorType");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetRedMask(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetRedMask)>("FreeImage_GetRedMask");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetGreenMask(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetGreenMask)>("FreeImage_GetGreenMask");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetBlueMask(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetBlueMask)>("FreeImage_GetBlueMask");
    return entry(dib);
}

unsigned DLL_CALLCONV FreeImage_GetTransparencyCount(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetTransparencyCount)>("FreeImage_GetTransparencyCount");
    return entry(dib);
}

BYTE * DLL_CALLCONV FreeImage_GetTransparencyTable(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetTransparencyTable)>("FreeImage_GetTransparencyTable");
    return entry(dib);
}

void DLL_CALLCONV FreeImage_SetTransparent(FIBITMAP *dib, BOOL enabled)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetTransparent)>("FreeImage_SetTransparent");
    entry(dib, enabled);
}

void DLL_CALLCONV FreeImage_SetTransparencyTable(FIBITMAP *dib, BYTE *table, int count)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetTransparencyTable)>("FreeImage_SetTransparencyTable");
    entry(dib, table, count);
}

BOOL DLL_CALLCONV FreeImage_IsTransparent(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_IsTransparent)>("FreeImage_IsTransparent");
    return entry(dib);
}

void DLL_CALLCONV FreeImage_SetTransparentIndex(FIBITMAP *dib, int index)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetTransparentIndex)>("FreeImage_SetTransparentIndex");
    entry(dib, index);
}

int DLL_CALLCONV FreeImage_GetTransparentIndex(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetTransparentIndex)>("FreeImage_GetTransparentIndex");
    return entry(dib);
}

BOOL DLL_CALLCONV FreeImage_HasBackgroundColor(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_HasBackgroundColor)>("FreeImage_HasBackgroundColor");
    return entry(dib);
}

BOOL DLL_CALLCONV FreeImage_GetBackgroundColor(FIBITMAP *dib, RGBQUAD *bkcolor)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetBackgroundColor)>("FreeImage_GetBackgroundColor");
    return entry(dib, bkcolor);
}

BOOL DLL_CALLCONV FreeImage_SetBackgroundColor(FIBITMAP *dib, RGBQUAD *bkcolor)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetBackgroundColor)>("FreeImage_SetBackgroundColor");
    return entry(dib, bkcolor);
}

FIBITMAP * DLL_CALLCONV FreeImage_GetThumbnail(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetThumbnail)>("FreeImage_GetThumbnail");
    return entry(dib);
}

BOOL DLL_CALLCONV FreeImage_SetThumbnail(FIBITMAP *dib, FIBITMAP *thumbnail)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetThumbnail)>("FreeImage_SetThumbnail");
    return entry(dib, thumbnail);
}

FIICCPROFILE * DLL_CALLCONV FreeImage_GetICCProfile(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetICCProfile)>("FreeImage_GetICCProfile");
    return entry(dib);
}

FIICCPROFILE * DLL_CALLCONV FreeImage_CreateICCProfile(FIBITMAP *dib, void *data, long size)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_CreateICCProfile)>("FreeImage_CreateICCProfile");
    return entry(dib, data, size);
}

void DLL_CALLCONV FreeImage_DestroyICCProfile(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_DestroyICCProfile)>("FreeImage_DestroyICCProfile");
    entry(dib);
}

void DLL_CALLCONV FreeImage_ConvertLine1To4(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine1To4)>("FreeImage_ConvertLine1To4");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine8To4(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine8To4)>("FreeImage_ConvertLine8To4");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine16To4_555(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine16To4_555)>("FreeImage_ConvertLine16To4_555");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine16To4_565(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine16To4_565)>("FreeImage_ConvertLine16To4_565");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine24To4(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine24To4)>("FreeImage_ConvertLine24To4");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine32To4(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine32To4)>("FreeImage_ConvertLine32To4");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine1To8(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine1To8)>("FreeImage_ConvertLine1To8");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine4To8(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine4To8)>("FreeImage_ConvertLine4To8");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine16To8_555(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine16To8_555)>("FreeImage_ConvertLine16To8_555");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine16To8_565(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine16To8_565)>("FreeImage_ConvertLine16To8_565");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine24To8(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine24To8)>("FreeImage_ConvertLine24To8");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine32To8(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine32To8)>("FreeImage_ConvertLine32To8");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine1To16_555(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine1To16_555)>("FreeImage_ConvertLine1To16_555");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine4To16_555(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine4To16_555)>("FreeImage_ConvertLine4To16_555");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine8To16_555(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine8To16_555)>("FreeImage_ConvertLine8To16_555");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine16_565_To16_555(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine16_565_To16_555)>("FreeImage_ConvertLine16_565_To16_555");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine24To16_555(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine24To16_555)>("FreeImage_ConvertLine24To16_555");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine32To16_555(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine32To16_555)>("FreeImage_ConvertLine32To16_555");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine1To16_565(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine1To16_565)>("FreeImage_ConvertLine1To16_565");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine4To16_565(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine4To16_565)>("FreeImage_ConvertLine4To16_565");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine8To16_565(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine8To16_565)>("FreeImage_ConvertLine8To16_565");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine16_555_To16_565(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine16_555_To16_565)>("FreeImage_ConvertLine16_555_To16_565");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine24To16_565(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine24To16_565)>("FreeImage_ConvertLine24To16_565");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine32To16_565(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine32To16_565)>("FreeImage_ConvertLine32To16_565");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine1To24(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine1To24)>("FreeImage_ConvertLine1To24");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine4To24(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine4To24)>("FreeImage_ConvertLine4To24");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine8To24(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine8To24)>("FreeImage_ConvertLine8To24");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine16To24_555(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine16To24_555)>("FreeImage_ConvertLine16To24_555");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine16To24_565(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine16To24_565)>("FreeImage_ConvertLine16To24_565");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine32To24(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine32To24)>("FreeImage_ConvertLine32To24");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine1To32(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine1To32)>("FreeImage_ConvertLine1To32");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine1To32MapTransparency(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette, BYTE *table, int transparent_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine1To32MapTransparency)>("FreeImage_ConvertLine1To32MapTransparency");
    entry(target, source, width_in_pixels, palette, table, transparent_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine4To32(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine4To32)>("FreeImage_ConvertLine4To32");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine4To32MapTransparency(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette, BYTE *table, int transparent_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine4To32MapTransparency)>("FreeImage_ConvertLine4To32MapTransparency");
    entry(target, source, width_in_pixels, palette, table, transparent_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine8To32(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine8To32)>("FreeImage_ConvertLine8To32");
    entry(target, source, width_in_pixels, palette);
}

void DLL_CALLCONV FreeImage_ConvertLine8To32MapTransparency(BYTE *target, BYTE *source, int width_in_pixels, RGBQUAD *palette, BYTE *table, int transparent_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine8To32MapTransparency)>("FreeImage_ConvertLine8To32MapTransparency");
    entry(target, source, width_in_pixels, palette, table, transparent_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine16To32_555(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine16To32_555)>("FreeImage_ConvertLine16To32_555");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine16To32_565(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine16To32_565)>("FreeImage_ConvertLine16To32_565");
    entry(target, source, width_in_pixels);
}

void DLL_CALLCONV FreeImage_ConvertLine24To32(BYTE *target, BYTE *source, int width_in_pixels)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertLine24To32)>("FreeImage_ConvertLine24To32");
    entry(target, source, width_in_pixels);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertTo4Bits(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertTo4Bits)>("FreeImage_ConvertTo4Bits");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertTo8Bits(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertTo8Bits)>("FreeImage_ConvertTo8Bits");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertToGreyscale(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertToGreyscale)>("FreeImage_ConvertToGreyscale");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertTo16Bits555(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertTo16Bits555)>("FreeImage_ConvertTo16Bits555");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertTo16Bits565(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertTo16Bits565)>("FreeImage_ConvertTo16Bits565");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertTo24Bits(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertTo24Bits)>("FreeImage_ConvertTo24Bits");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertTo32Bits(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertTo32Bits)>("FreeImage_ConvertTo32Bits");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ColorQuantize(FIBITMAP *dib, FREE_IMAGE_QUANTIZE quantize)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ColorQuantize)>("FreeImage_ColorQuantize");
    return entry(dib, quantize);
}

FIBITMAP * DLL_CALLCONV FreeImage_ColorQuantizeEx(FIBITMAP *dib, FREE_IMAGE_QUANTIZE quantize , int PaletteSize , int ReserveSize , RGBQUAD *ReservePalette)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ColorQuantizeEx)>("FreeImage_ColorQuantizeEx");
    return entry(dib, quantize, PaletteSize, ReserveSize, ReservePalette);
}

FIBITMAP * DLL_CALLCONV FreeImage_Threshold(FIBITMAP *dib, BYTE T)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Threshold)>("FreeImage_Threshold");
    return entry(dib, T);
}

FIBITMAP * DLL_CALLCONV FreeImage_Dither(FIBITMAP *dib, FREE_IMAGE_DITHER algorithm)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Dither)>("FreeImage_Dither");
    return entry(dib, algorithm);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertFromRawBits(BYTE *bits, int width, int height, int pitch, unsigned bpp, unsigned red_mask, unsigned green_mask, unsigned blue_mask, BOOL topdown)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertFromRawBits)>("FreeImage_ConvertFromRawBits");
    return entry(bits, width, height, pitch, bpp, red_mask, green_mask, blue_mask, topdown);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertFromRawBitsEx(BOOL copySource, BYTE *bits, FREE_IMAGE_TYPE type, int width, int height, int pitch, unsigned bpp, unsigned red_mask, unsigned green_mask, unsigned blue_mask, BOOL topdown)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertFromRawBitsEx)>("FreeImage_ConvertFromRawBitsEx");
    return entry(copySource, bits, type, width, height, pitch, bpp, red_mask, green_mask, blue_mask, topdown);
}

void DLL_CALLCONV FreeImage_ConvertToRawBits(BYTE *bits, FIBITMAP *dib, int pitch, unsigned bpp, unsigned red_mask, unsigned green_mask, unsigned blue_mask, BOOL topdown)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertToRawBits)>("FreeImage_ConvertToRawBits");
    entry(bits, dib, pitch, bpp, red_mask, green_mask, blue_mask, topdown);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertToFloat(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertToFloat)>("FreeImage_ConvertToFloat");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertToRGBF(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertToRGBF)>("FreeImage_ConvertToRGBF");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertToRGBAF(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertToRGBAF)>("FreeImage_ConvertToRGBAF");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertToUINT16(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertToUINT16)>("FreeImage_ConvertToUINT16");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertToRGB16(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertToRGB16)>("FreeImage_ConvertToRGB16");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertToRGBA16(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertToRGBA16)>("FreeImage_ConvertToRGBA16");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertToStandardType(FIBITMAP *src, BOOL scale_linear)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertToStandardType)>("FreeImage_ConvertToStandardType");
    return entry(src, scale_linear);
}

FIBITMAP * DLL_CALLCONV FreeImage_ConvertToType(FIBITMAP *src, FREE_IMAGE_TYPE dst_type, BOOL scale_linear)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ConvertToType)>("FreeImage_ConvertToType");
    return entry(src, dst_type, scale_linear);
}

FIBITMAP * DLL_CALLCONV FreeImage_ToneMapping(FIBITMAP *dib, FREE_IMAGE_TMO tmo, double first_param , double second_param)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ToneMapping)>("FreeImage_ToneMapping");
    return entry(dib, tmo, first_param, second_param);
}

FIBITMAP * DLL_CALLCONV FreeImage_TmoDrago03(FIBITMAP *src, double gamma , double exposure)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_TmoDrago03)>("FreeImage_TmoDrago03");
    return entry(src, gamma, exposure);
}

FIBITMAP * DLL_CALLCONV FreeImage_TmoReinhard05(FIBITMAP *src, double intensity , double contrast)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_TmoReinhard05)>("FreeImage_TmoReinhard05");
    return entry(src, intensity, contrast);
}

FIBITMAP * DLL_CALLCONV FreeImage_TmoReinhard05Ex(FIBITMAP *src, double intensity , double contrast , double adaptation , double color_correction)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_TmoReinhard05Ex)>("FreeImage_TmoReinhard05Ex");
    return entry(src, intensity, contrast, adaptation, color_correction);
}

FIBITMAP * DLL_CALLCONV FreeImage_TmoFattal02(FIBITMAP *src, double color_saturation , double attenuation)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_TmoFattal02)>("FreeImage_TmoFattal02");
    return entry(src, color_saturation, attenuation);
}

DWORD DLL_CALLCONV FreeImage_ZLibCompress(BYTE *target, DWORD target_size, BYTE *source, DWORD source_size)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ZLibCompress)>("FreeImage_ZLibCompress");
    return entry(target, target_size, source, source_size);
}

DWORD DLL_CALLCONV FreeImage_ZLibUncompress(BYTE *target, DWORD target_size, BYTE *source, DWORD source_size)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ZLibUncompress)>("FreeImage_ZLibUncompress");
    return entry(target, target_size, source, source_size);
}

DWORD DLL_CALLCONV FreeImage_ZLibGZip(BYTE *target, DWORD target_size, BYTE *source, DWORD source_size)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ZLibGZip)>("FreeImage_ZLibGZip");
    return entry(target, target_size, source, source_size);
}

DWORD DLL_CALLCONV FreeImage_ZLibGUnzip(BYTE *target, DWORD target_size, BYTE *source, DWORD source_size)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ZLibGUnzip)>("FreeImage_ZLibGUnzip");
    return entry(target, target_size, source, source_size);
}

DWORD DLL_CALLCONV FreeImage_ZLibCRC32(DWORD crc, BYTE *source, DWORD source_size)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ZLibCRC32)>("FreeImage_ZLibCRC32");
    return entry(crc, source, source_size);
}

FITAG * DLL_CALLCONV FreeImage_CreateTag(void)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_CreateTag)>("FreeImage_CreateTag");
    return entry();
}

void DLL_CALLCONV FreeImage_DeleteTag(FITAG *tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_DeleteTag)>("FreeImage_DeleteTag");
    entry(tag);
}

FITAG * DLL_CALLCONV FreeImage_CloneTag(FITAG *tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_CloneTag)>("FreeImage_CloneTag");
    return entry(tag);
}

const char * DLL_CALLCONV FreeImage_GetTagKey(FITAG *tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetTagKey)>("FreeImage_GetTagKey");
    return entry(tag);
}

const char * DLL_CALLCONV FreeImage_GetTagDescription(FITAG *tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetTagDescription)>("FreeImage_GetTagDescription");
    return entry(tag);
}

WORD DLL_CALLCONV FreeImage_GetTagID(FITAG *tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetTagID)>("FreeImage_GetTagID");
    return entry(tag);
}

FREE_IMAGE_MDTYPE DLL_CALLCONV FreeImage_GetTagType(FITAG *tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetTagType)>("FreeImage_GetTagType");
    return entry(tag);
}

DWORD DLL_CALLCONV FreeImage_GetTagCount(FITAG *tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetTagCount)>("FreeImage_GetTagCount");
    return entry(tag);
}

DWORD DLL_CALLCONV FreeImage_GetTagLength(FITAG *tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetTagLength)>("FreeImage_GetTagLength");
    return entry(tag);
}

const void * DLL_CALLCONV FreeImage_GetTagValue(FITAG *tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetTagValue)>("FreeImage_GetTagValue");
    return entry(tag);
}

BOOL DLL_CALLCONV FreeImage_SetTagKey(FITAG *tag, const char *key)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetTagKey)>("FreeImage_SetTagKey");
    return entry(tag, key);
}

BOOL DLL_CALLCONV FreeImage_SetTagDescription(FITAG *tag, const char *description)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetTagDescription)>("FreeImage_SetTagDescription");
    return entry(tag, description);
}

BOOL DLL_CALLCONV FreeImage_SetTagID(FITAG *tag, WORD id)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetTagID)>("FreeImage_SetTagID");
    return entry(tag, id);
}

BOOL DLL_CALLCONV FreeImage_SetTagType(FITAG *tag, FREE_IMAGE_MDTYPE type)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetTagType)>("FreeImage_SetTagType");
    return entry(tag, type);
}

BOOL DLL_CALLCONV FreeImage_SetTagCount(FITAG *tag, DWORD count)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetTagCount)>("FreeImage_SetTagCount");
    return entry(tag, count);
}

BOOL DLL_CALLCONV FreeImage_SetTagLength(FITAG *tag, DWORD length)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetTagLength)>("FreeImage_SetTagLength");
    return entry(tag, length);
}

BOOL DLL_CALLCONV FreeImage_SetTagValue(FITAG *tag, const void *value)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetTagValue)>("FreeImage_SetTagValue");
    return entry(tag, value);
}

FIMETADATA * DLL_CALLCONV FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL model, FIBITMAP *dib, FITAG **tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FindFirstMetadata)>("FreeImage_FindFirstMetadata");
    return entry(model, dib, tag);
}

BOOL DLL_CALLCONV FreeImage_FindNextMetadata(FIMETADATA *mdhandle, FITAG **tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FindNextMetadata)>("FreeImage_FindNextMetadata");
    return entry(mdhandle, tag);
}

void DLL_CALLCONV FreeImage_FindCloseMetadata(FIMETADATA *mdhandle)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FindCloseMetadata)>("FreeImage_FindCloseMetadata");
    entry(mdhandle);
}

BOOL DLL_CALLCONV FreeImage_SetMetadata(FREE_IMAGE_MDMODEL model, FIBITMAP *dib, const char *key, FITAG *tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetMetadata)>("FreeImage_SetMetadata");
    return entry(model, dib, key, tag);
}

BOOL DLL_CALLCONV FreeImage_GetMetadata(FREE_IMAGE_MDMODEL model, FIBITMAP *dib, const char *key, FITAG **tag)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetMetadata)>("FreeImage_GetMetadata");
    return entry(model, dib, key, tag);
}

BOOL DLL_CALLCONV FreeImage_SetMetadataKeyValue(FREE_IMAGE_MDMODEL model, FIBITMAP *dib, const char *key, const char *value)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetMetadataKeyValue)>("FreeImage_SetMetadataKeyValue");
    return entry(model, dib, key, value);
}

unsigned DLL_CALLCONV FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL model, FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetMetadataCount)>("FreeImage_GetMetadataCount");
    return entry(model, dib);
}

BOOL DLL_CALLCONV FreeImage_CloneMetadata(FIBITMAP *dst, FIBITMAP *src)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_CloneMetadata)>("FreeImage_CloneMetadata");
    return entry(dst, src);
}

const char* DLL_CALLCONV FreeImage_TagToString(FREE_IMAGE_MDMODEL model, FITAG *tag, char *Make)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_TagToString)>("FreeImage_TagToString");
    return entry(model, tag, Make);
}

FIBITMAP * DLL_CALLCONV FreeImage_Rotate(FIBITMAP *dib, double angle, const void *bkcolor)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Rotate)>("FreeImage_Rotate");
    return entry(dib, angle, bkcolor);
}

FIBITMAP * DLL_CALLCONV FreeImage_RotateEx(FIBITMAP *dib, double angle, double x_shift, double y_shift, double x_origin, double y_origin, BOOL use_mask)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_RotateEx)>("FreeImage_RotateEx");
    return entry(dib, angle, x_shift, y_shift, x_origin, y_origin, use_mask);
}

BOOL DLL_CALLCONV FreeImage_FlipHorizontal(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FlipHorizontal)>("FreeImage_FlipHorizontal");
    return entry(dib);
}

BOOL DLL_CALLCONV FreeImage_FlipVertical(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FlipVertical)>("FreeImage_FlipVertical");
    return entry(dib);
}

FIBITMAP * DLL_CALLCONV FreeImage_Rescale(FIBITMAP *dib, int dst_width, int dst_height, FREE_IMAGE_FILTER filter)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Rescale)>("FreeImage_Rescale");
    return entry(dib, dst_width, dst_height, filter);
}

FIBITMAP * DLL_CALLCONV FreeImage_MakeThumbnail(FIBITMAP *dib, int max_pixel_size, BOOL convert)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_MakeThumbnail)>("FreeImage_MakeThumbnail");
    return entry(dib, max_pixel_size, convert);
}

FIBITMAP * DLL_CALLCONV FreeImage_RescaleRect(FIBITMAP *dib, int dst_width, int dst_height, int left, int top, int right, int bottom, FREE_IMAGE_FILTER filter , unsigned flags)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_RescaleRect)>("FreeImage_RescaleRect");
    return entry(dib, dst_width, dst_height, left, top, right, bottom, filter, flags);
}

BOOL DLL_CALLCONV FreeImage_AdjustCurve(FIBITMAP *dib, BYTE *LUT, FREE_IMAGE_COLOR_CHANNEL channel)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_AdjustCurve)>("FreeImage_AdjustCurve");
    return entry(dib, LUT, channel);
}

BOOL DLL_CALLCONV FreeImage_AdjustGamma(FIBITMAP *dib, double gamma)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_AdjustGamma)>("FreeImage_AdjustGamma");
    return entry(dib, gamma);
}

BOOL DLL_CALLCONV FreeImage_AdjustBrightness(FIBITMAP *dib, double percentage)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_AdjustBrightness)>("FreeImage_AdjustBrightness");
    return entry(dib, percentage);
}

BOOL DLL_CALLCONV FreeImage_AdjustContrast(FIBITMAP *dib, double percentage)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_AdjustContrast)>("FreeImage_AdjustContrast");
    return entry(dib, percentage);
}

BOOL DLL_CALLCONV FreeImage_Invert(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Invert)>("FreeImage_Invert");
    return entry(dib);
}

BOOL DLL_CALLCONV FreeImage_GetHistogram(FIBITMAP *dib, DWORD *histo, FREE_IMAGE_COLOR_CHANNEL channel)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetHistogram)>("FreeImage_GetHistogram");
    return entry(dib, histo, channel);
}

int DLL_CALLCONV FreeImage_GetAdjustColorsLookupTable(BYTE *LUT, double brightness, double contrast, double gamma, BOOL invert)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetAdjustColorsLookupTable)>("FreeImage_GetAdjustColorsLookupTable");
    return entry(LUT, brightness, contrast, gamma, invert);
}

BOOL DLL_CALLCONV FreeImage_AdjustColors(FIBITMAP *dib, double brightness, double contrast, double gamma, BOOL invert)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_AdjustColors)>("FreeImage_AdjustColors");
    return entry(dib, brightness, contrast, gamma, invert);
}

unsigned DLL_CALLCONV FreeImage_ApplyColorMapping(FIBITMAP *dib, RGBQUAD *srccolors, RGBQUAD *dstcolors, unsigned count, BOOL ignore_alpha, BOOL swap)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ApplyColorMapping)>("FreeImage_ApplyColorMapping");
    return entry(dib, srccolors, dstcolors, count, ignore_alpha, swap);
}

unsigned DLL_CALLCONV FreeImage_SwapColors(FIBITMAP *dib, RGBQUAD *color_a, RGBQUAD *color_b, BOOL ignore_alpha)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SwapColors)>("FreeImage_SwapColors");
    return entry(dib, color_a, color_b, ignore_alpha);
}

unsigned DLL_CALLCONV FreeImage_ApplyPaletteIndexMapping(FIBITMAP *dib, BYTE *srcindices, BYTE *dstindices, unsigned count, BOOL swap)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_ApplyPaletteIndexMapping)>("FreeImage_ApplyPaletteIndexMapping");
    return entry(dib, srcindices, dstindices, count, swap);
}

unsigned DLL_CALLCONV FreeImage_SwapPaletteIndices(FIBITMAP *dib, BYTE *index_a, BYTE *index_b)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SwapPaletteIndices)>("FreeImage_SwapPaletteIndices");
    return entry(dib, index_a, index_b);
}

FIBITMAP * DLL_CALLCONV FreeImage_GetChannel(FIBITMAP *dib, FREE_IMAGE_COLOR_CHANNEL channel)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetChannel)>("FreeImage_GetChannel");
    return entry(dib, channel);
}

BOOL DLL_CALLCONV FreeImage_SetChannel(FIBITMAP *dst, FIBITMAP *src, FREE_IMAGE_COLOR_CHANNEL channel)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetChannel)>("FreeImage_SetChannel");
    return entry(dst, src, channel);
}

FIBITMAP * DLL_CALLCONV FreeImage_GetComplexChannel(FIBITMAP *src, FREE_IMAGE_COLOR_CHANNEL channel)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_GetComplexChannel)>("FreeImage_GetComplexChannel");
    return entry(src, channel);
}

BOOL DLL_CALLCONV FreeImage_SetComplexChannel(FIBITMAP *dst, FIBITMAP *src, FREE_IMAGE_COLOR_CHANNEL channel)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_SetComplexChannel)>("FreeImage_SetComplexChannel");
    return entry(dst, src, channel);
}

FIBITMAP * DLL_CALLCONV FreeImage_Copy(FIBITMAP *dib, int left, int top, int right, int bottom)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Copy)>("FreeImage_Copy");
    return entry(dib, left, top, right, bottom);
}

BOOL DLL_CALLCONV FreeImage_Paste(FIBITMAP *dst, FIBITMAP *src, int left, int top, int alpha)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Paste)>("FreeImage_Paste");
    return entry(dst, src, left, top, alpha);
}

FIBITMAP * DLL_CALLCONV FreeImage_CreateView(FIBITMAP *dib, unsigned left, unsigned top, unsigned right, unsigned bottom)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_CreateView)>("FreeImage_CreateView");
    return entry(dib, left, top, right, bottom);
}

FIBITMAP * DLL_CALLCONV FreeImage_Composite(FIBITMAP *fg, BOOL useFileBkg , RGBQUAD *appBkColor , FIBITMAP *bg)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_Composite)>("FreeImage_Composite");
    return entry(fg, useFileBkg, appBkColor, bg);
}

BOOL DLL_CALLCONV FreeImage_PreMultiplyWithAlpha(FIBITMAP *dib)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_PreMultiplyWithAlpha)>("FreeImage_PreMultiplyWithAlpha");
    return entry(dib);
}

BOOL DLL_CALLCONV FreeImage_FillBackground(FIBITMAP *dib, const void *color, int options)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_FillBackground)>("FreeImage_FillBackground");
    return entry(dib, color, options);
}

FIBITMAP * DLL_CALLCONV FreeImage_EnlargeCanvas(FIBITMAP *src, int left, int top, int right, int bottom, const void *color, int options)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_EnlargeCanvas)>("FreeImage_EnlargeCanvas");
    return entry(src, left, top, right, bottom, color, options);
}

FIBITMAP * DLL_CALLCONV FreeImage_AllocateEx(int width, int height, int bpp, const RGBQUAD *color, int options , const RGBQUAD *palette , unsigned red_mask , unsigned green_mask , unsigned blue_mask)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_AllocateEx)>("FreeImage_AllocateEx");
    return entry(width, height, bpp, color, options, palette, red_mask, green_mask, blue_mask);
}

FIBITMAP * DLL_CALLCONV FreeImage_AllocateExT(FREE_IMAGE_TYPE type, int width, int height, int bpp, const void *color, int options , const RGBQUAD *palette , unsigned red_mask , unsigned green_mask , unsigned blue_mask)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_AllocateExT)>("FreeImage_AllocateExT");
    return entry(type, width, height, bpp, color, options, palette, red_mask, green_mask, blue_mask);
}

FIBITMAP * DLL_CALLCONV FreeImage_MultigridPoissonSolver(FIBITMAP *Laplacian, int ncycle)
{
    static const auto entry = platform::ImageLibraryEntry<decltype(&FreeImage_MultigridPoissonSolver)>("FreeImage_MultigridPoissonSolver");
    return entry(Laplacian, ncycle);
}

} // extern "C"
