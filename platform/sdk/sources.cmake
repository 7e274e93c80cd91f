# Sources of platform/sdk, relative to platform/.
