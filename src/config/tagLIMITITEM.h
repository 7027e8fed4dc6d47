// tagLIMITITEM: the limits of one level for six building kinds ("ProductionLimitTable.plist").
#pragma once

struct tagLIMITITEM {
    int level = 0;
    int bingying = 0;
    int yongbingchu = 0;
    int gongfang = 0;
    int qiejianpu = 0;
    int dianjiantai = 0;
    int yanwuchang = 0;
};
